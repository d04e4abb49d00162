#include "core/file_dialogs/dialog_folders.h"

#include <string>

#include "core/util/registry_text.h"

namespace skx {

std::string ReadDialogFolder(const char* purpose) {
  return UserSettingsStore().ReadString(DIALOG_FOLDER_KEY, purpose).value_or("");
}

int WriteDialogFolder(const char* purpose, const char* path) {
  std::string folder = path ? path : "";
  const size_t separator = folder.find_last_of("/\\");
  if (separator != std::string::npos) folder.erase(separator);
  // Failures are ignored: the folder is then simply not remembered.
  (void)UserSettingsStore().WriteString(DIALOG_FOLDER_KEY, purpose, folder);
  return 1;
}

}  // namespace skx
