/*
 * Turns the build's version and a print status number into text for the user.
 */
#include "viewer/app/viewer_texts.h"

namespace skx::viewer {

std::string ViewerVersionText() {
#ifdef SKX_VIEWER_VERSION
  return std::string("Report viewer version ") + SKX_VIEWER_VERSION;
#else
  return "Report viewer version";
#endif
}

const char* PrintProgressText(int progress) {
  switch (progress) {
    case 1:
      return "Print status: Not startet.";
    case 2:
      return "Print status: In progress.";
    // Null marks a completed print, while an unlisted number such as 0 gives an empty string.
    case 3:
      return nullptr;
    case 4:
      return "Print status: Failed.";
    case 5:
      return "Print status: Canceled.";
    case 6:
      return "Print status: Halted.";
    default:
      return "";
  }
}

}  // namespace skx::viewer
