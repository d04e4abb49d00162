#include "core/file_dialogs/file_list_dialog.h"

#include <filesystem>
#include <system_error>

#include "core/util/text_copy.h"
#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"
#include "platform/ui/choosers.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

namespace skx {
namespace {

// Folders never offered: the parent row and the program's own folders.
constexpr const char* kReservedNames[] = {"..",         "temp",   "backup", "logs",       "flags",
                                          "scbproj",    "infoh1", "infoh2", "reports",    "qmdata",
                                          "masterdata", "iodata", "debug",  "commoncodes"};

bool IsReserved(const std::string& name) {
  for (const char* reserved : kReservedNames) {
    if (os::SameText1252(name, reserved)) return true;
  }
  return false;
}

struct FileListState {
  const char* pattern;
  char* name;
};

}  // namespace

bool MatchesFilePattern(const std::string& name, const char* pattern) {
  std::string p = pattern ? pattern : "*";
  if (p.size() > 1 && p.back() == '.' && p != "*.*") {
    if (name.find('.') != std::string::npos) return false;
    p.pop_back();
  }
  if (p == "*.*") p = "*";
  return os::WildcardMatch(p, name);
}

std::vector<std::string> ListedEntries(const std::string& folder, const char* pattern) {
  std::vector<std::string> rows;
  std::error_code error;
  std::filesystem::directory_iterator it(os::NativePath(folder), error), end;
  for (; !error && it != end; it.increment(error)) {
    // An entry the program cannot name is not offered: chosen, its nearest
    // letters ("dł" as "dl") would name another folder.
    const auto held = os::ProgramPathOf(it->path().filename().string());
    if (!held) continue;
    std::string name = *held;
    if (name.empty() || name[0] == '.') continue;  // hidden entries of the system
    if (!MatchesFilePattern(name, pattern)) continue;
    std::error_code typeError;
    if (it->is_directory(typeError)) {
      if (!IsReserved(name)) rows.push_back("[" + name + "]");
    } else {
      rows.push_back(name);
    }
  }
  return rows;
}

intptr_t FileListDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                            intptr_t lParam) {
  auto* state = reinterpret_cast<FileListState*>(ui::GetProp(dialog, "FileListState"));
  switch (message) {
    case ui::kMsgInitDialog: {
      state = reinterpret_cast<FileListState*>(lParam);
      ui::SetProp(dialog, "FileListState", lParam);
      for (const std::string& row : ListedEntries(os::CurrentFolder(), state->pattern))
        ui::ListAddItem(dialog, FILE_LIST_ID, row);
      ui::SetEditLimit(dialog, FILE_NAME_ID, FILE_LIST_NAME_SIZE - 1);
      ui::SetItemText(dialog, FILE_NAME_ID, state->name);
      return 1;
    }
    case ui::kMsgCommand: {
      const int id = ui::CommandId(wParam);
      const int code = ui::CommandCode(wParam);
      if (id == FILE_LIST_ID && code == ui::kListSelChange) {
        int selected = ui::ListCurSel(dialog, FILE_LIST_ID);
        if (selected >= 0)
          ui::SetItemText(dialog, FILE_NAME_ID, ui::ListItemText(dialog, FILE_LIST_ID, selected));
        ui::RedrawWindow(dialog);
        return 1;
      }
      const bool doubleClick = id == FILE_LIST_ID && code == ui::kListDoubleClick;
      if (id == ui::kIdOk || doubleClick) {
        // A typed name the program cannot hold would name another file by
        // its nearest letters: it is refused as the file choosers refuse
        // it, and the dialog stays open.
        std::string name;
        if (!ui::TypedFileName(dialog, FILE_NAME_ID, ui::GetWindowText(dialog), &name)) return 1;
        if (state) CopyText(state->name, FILE_LIST_NAME_SIZE, name.c_str());
        ui::EndDialog(dialog, ui::kIdOk);
        return 1;
      }
      if (id == ui::kIdCancel) {
        ui::EndDialog(dialog, ui::kIdCancel);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

int ChooseListedFile(const char* pattern, char name[FILE_LIST_NAME_SIZE]) {
  // The dialog works on a copy, so a cancelled choice leaves the name alone.
  char text[FILE_LIST_NAME_SIZE];
  CopyText(text, name);
  FileListState state{pattern, text};
  intptr_t result = ui::RunModalDialog("FILE_DLG", nullptr, FileListDialogProc,
                                       reinterpret_cast<intptr_t>(&state));
  if (result != ui::kIdOk) return -1;
  CopyText(name, FILE_LIST_NAME_SIZE, text);
  return 0;
}

}  // namespace skx
