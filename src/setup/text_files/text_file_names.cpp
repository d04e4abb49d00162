#include "setup/text_files/text_file_names.h"

#include "core/file_dialogs/file_list_dialog.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/os/paths.h"

namespace skx::setup {
namespace {

std::FILE* OpenChosen(const char* pattern, const char* proposal, const char* mode) {
  char name[FILE_LIST_NAME_SIZE];
  CopyText(name, proposal);
  if (ChooseListedFile(pattern, name) < 0) return nullptr;
  return std::fopen(os::NativePath(os::ResolvePath(ChosenFilePath(name))).c_str(), mode);
}

}  // namespace

std::string ChosenFilePath(const char* name) {
  if (name[0] == '/') return name;
  return os::JoinPath(WorkingFolder, name);
}

std::FILE* CreateChosenTextFile(const char* pattern) { return OpenChosen(pattern, pattern, "wb"); }

std::FILE* OpenChosenTextFile(const char* pattern) { return OpenChosen(pattern, "", "rb"); }

}  // namespace skx::setup
