/*
 * Carries out saving a segment setup to a file and reading one back, with file dialogs, log lines
 * and return codes. Both commands work in the first shared document, so whatever it held before
 * cannot be relied on afterwards. The XML itself is left to WriteSegmentSetupFile and
 * ApplyMatchingSetups.
 */
#include <cstring>
#include <string>
#include <vector>

#include "core/file_dialogs/dialog_folders.h"
#include "core/file_dialogs/file_choosers.h"
#include "core/log/log.h"
#include "core/util/file_search.h"
#include "core/winhelp/window_helpers.h"
#include "core/xml/xml_global_docs.h"
#include "exchange/format/exchange_document.h"
#include "exchange/setup_file/setup_file.h"

namespace skx::exchange {

namespace {

// Both dialogs use this one key, so a folder chosen for saving is proposed for opening, and the
// other way round.
constexpr const char* kSetupPurpose = "XMLSetup";
const std::vector<ui::FileFilter> kXmlFilter = {{"XML file (*.xml)", "*.xml"}};
// The parser's reason is cut to this in the log, the whole line to the next.
constexpr size_t kReasonChars = 200;
constexpr size_t kLineChars = 255;

}  // namespace

int32_t ExportSegmentSetup(ui::Window* owner, const store::CatRecord& category,
                           const store::ScpRecord& segment) {
  char path[skx::CHOOSER_PATH_SIZE] = "";
  std::strncat(path, SETUP_DEFAULT_FILE, sizeof(path) - 1);
  if (skx::ChooseSaveFile(owner, kXmlFilter, skx::ReadDialogFolder(kSetupPurpose).c_str(), path,
                          "xml") != 1) {
    return -1;
  }
  skx::WriteDialogFolder(kSetupPurpose, path);
  // The document is made only after the dialog, so cancelling leaves the shared document alone.
  if (xml::CreateXmlDom1() != 0) return -1;
  BeginBusyCursor();
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Started export Segment setup");
  std::string reason;
  const bool written = WriteSegmentSetupFile(*xml::XMLDom1, category, segment, path, reason);
  if (!written) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Segment setup not written: %s",
               reason.c_str());
  }
  EndBusyCursor();
  return written ? 0 : -1;
}

int32_t ImportSegmentSetup(ui::Window* owner, const store::CatRecord& category,
                           const store::ScpRecord& segment, store::ScpRecord& setup,
                           const char* fileName) {
  // A null name counts as an empty one, and both lead to the dialog. A name passed in leaves the
  // remembered folder unchanged.
  std::string path = fileName != nullptr ? fileName : "";
  if (path.empty()) {
    char chosen[skx::CHOOSER_PATH_SIZE] = "";
    if (skx::ChooseOpenFile(owner, kXmlFilter, skx::ReadDialogFolder(kSetupPurpose).c_str(),
                            chosen) != 1) {
      return -1;
    }
    skx::WriteDialogFolder(kSetupPurpose, chosen);
    path = chosen;
  }
  if (!FileExists(path.c_str())) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "File not found:  %s", path.c_str());
    return 0;
  }
  if (xml::CreateXmlDom1() != 0) return -1;
  OpenedDocument opened;
  std::string reason;
  if (!OpenDocument(*xml::XMLDom1, path, opened, reason)) {
    // The fixed text takes 21 characters and the reason up to 200, so with a full reason a path
    // longer than 34 characters pushes the end of the reason past the 255 limit. The line is
    // logged through "%s" so that a percent sign in the path is not taken for a format.
    std::string line = "Failed to loadXML: " + path + "  " + reason.substr(0, kReasonChars);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s", line.substr(0, kLineChars).c_str());
    return 0;
  }
  return ApplyMatchingSetups(*xml::XMLDom1, category, segment, setup, path);
}

}  // namespace skx::exchange
