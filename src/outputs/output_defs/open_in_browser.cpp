/*
 * Starts the desktop's opener for a file; when that fails, the cause goes to the log and the user
 * sees only a general message.
 */
#include "outputs/output_defs/open_in_browser.h"

#include "core/log/log.h"
#include "core/util/message_box.h"
#include "platform/os/process.h"

namespace skx::outputs {

int OpenInBrowser(const std::string& path) {
  std::string error;
  if (!os::StartForUser({"xdg-open", path}, &error)) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "OpenInBrowser: %s", error.c_str());
    ShowMainWindowBox("No web browser found", "Error", BoxIcon::Error);
    return -1;
  }
  return 0;
}

}  // namespace skx::outputs
