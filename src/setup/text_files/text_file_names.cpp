/*
 * Lets the user pick a text file in the list dialog and turns the chosen name into a resolved
 * path, which is either handed back or opened for writing.
 */
#include "setup/text_files/text_file_names.h"

#include "core/file_dialogs/file_list_dialog.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/os/paths.h"

namespace skx::setup {
namespace {

std::string ChoosePath(const char* pattern, const char* proposal) {
  char name[FILE_LIST_NAME_SIZE];
  CopyText(name, proposal);
  if (ChooseListedFile(pattern, name) < 0) return {};
  return os::ResolvePath(ChosenFilePath(name));
}

}  // namespace

std::string ChosenFilePath(const char* name) {
  if (name[0] == '/') return name;
  return os::JoinPath(WorkingFolder, name);
}

std::FILE* CreateChosenTextFile(const char* pattern) {
  const std::string path = ChoosePath(pattern, pattern);
  // Binary mode keeps the CR LF of the lines as written, and "w" empties an existing file.
  return path.empty() ? nullptr : std::fopen(os::NativePath(path).c_str(), "wb");
}

std::string ChooseTextFilePath(const char* pattern) { return ChoosePath(pattern, ""); }

}  // namespace skx::setup
