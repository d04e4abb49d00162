#include "run/judges_link/timing_import.h"

#include <cstdio>
#include <cstring>

#include "core/file_dialogs/dialog_folders.h"
#include "core/file_dialogs/file_choosers.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "run/judges_link/judges_lines.h"
#include "run/judges_link/received_lines.h"

namespace skx::run {

namespace {

constexpr size_t kEntryTextStart = 28;  // "T:" + 23 characters of time + " " + kind + ':'
constexpr int kLineChars = 254;
constexpr const char* kPurpose = "TLOImport";

std::string ReplayedText(std::string line) {
  if (line.size() > 2 && line.compare(0, 2, "T:") == 0)
    line = line.size() > kEntryTextStart ? line.substr(kEntryTextStart) : "";
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

bool ReplayTimingLogFile(const std::string& path) {
  std::FILE* file = std::fopen(os::NativePath(os::ResolvePath(path)).c_str(), "rb");
  if (file == nullptr) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "IRJudge: Can not import file %s",
               path.c_str());
    return false;
  }
  char buffer[kLineChars + 1];
  while (std::fgets(buffer, sizeof buffer, file) != nullptr) {
    const std::string text = ReplayedText(std::string(buffer, std::strlen(buffer)));
    if (text.empty()) continue;
    DispatchIRJudgeLine(JudgeOutWindow, text, 0);
    MirrorJudgesLine(text);
  }
  std::fclose(file);
  LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "IRJudge: Imported file %s", path.c_str());
  return true;
}

int ImportTimingLog(ui::Window* owner) {
  char folder[skx::DIALOG_FOLDER_SIZE];
  CopyText(folder, skx::ReadDialogFolder(kPurpose));
  if (folder[0] == '\0')
    os::IniReadString(IniFilePath, "IRJudge", "BackupIn", "", folder, BACKUP_IN_DIR_CHARS + 1);
  char path[skx::CHOOSER_PATH_SIZE] = "";
  const int chosen =
      skx::ChooseOpenFile(owner, {{"Timing Log file (*.tlo)", "*.TLO"}}, folder, path);
  if (chosen != 1) return chosen;
  (void)skx::WriteDialogFolder(kPurpose, path);
  return ReplayTimingLogFile(path) ? chosen : 0;
}

}  // namespace skx::run
