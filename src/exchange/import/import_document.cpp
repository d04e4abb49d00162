/*
 * Handles the steps around loading an import file: asking for it, testing that it opens, parsing
 * it, and reporting what went wrong or was stored differently. The chooser reads and writes one
 * remembered folder under a single key. A failed load and an empty import both end in
 * RefuseImportDocument, which logs the text before it shows the error box. Texts that were stored
 * with changes get a warning box instead, since that import went through.
 */
#include "exchange/import/import_document.h"

#include <fcntl.h>

#include <algorithm>
#include <string>

#include "core/file_dialogs/dialog_folders.h"
#include "core/log/log.h"
#include "core/util/message_box.h"
#include "platform/os/file.h"
#include "platform/os/paths.h"

namespace skx::exchange {

namespace {

constexpr size_t kReasonChars = 200;
constexpr const char* kFolderPurpose = "XMLImport";
constexpr size_t kMostNamedInBox = 100;

}  // namespace

bool ChooseXmlImportFile(ui::Window* owner, char (&path)[CHOOSER_PATH_SIZE]) {
  // Any result other than 1 counts as no choice, and the remembered folder then stays as it was.
  if (ChooseOpenFile(owner, {{"XML file (*.xml)", "*.XML"}},
                     ReadDialogFolder(kFolderPurpose).c_str(), path) != 1)
    return false;
  WriteDialogFolder(kFolderPurpose, path);
  return true;
}

// The file is opened just to learn whether that succeeds; nothing is read from it.
bool ImportFileReadable(const char* path) {
  return os::File::Open(os::NativePath(path), O_RDONLY).is_open();
}

bool LoadImportDocument(xml::XmlDocument& document, const char* path, OpenedDocument& opened,
                        bool standIns) {
  std::string reason;
  if (OpenDocument(document, path, opened, reason, standIns)) return true;
  // Cut once for both uses, so the log line and the box give the same shortened reason.
  reason = reason.substr(0, kReasonChars);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Failed to loadXML: %s", reason.c_str());
  RefuseImportDocument(std::string("The file ") + path + " cannot be imported:\n" + reason);
  return false;
}

void ReportStoredTexts(const std::vector<store::StoredTextNote>& notes) {
  if (notes.empty()) return;
  for (const store::StoredTextNote& note : notes)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "Stored other than written: %s",
               store::DescribeStoredText(note).c_str());
  // The box names the first cells; a file of thousands leaves the rest to the log.
  const size_t shown = std::min(notes.size(), kMostNamedInBox);
  std::string text = "The import stored " + std::to_string(notes.size()) +
                     (notes.size() == 1 ? " text" : " texts") + " other than as written:\n" +
                     store::DescribeStoredTexts({notes.begin(), notes.begin() + shown});
  // With 250 notes the box names 100 and ends with "... and 150 more", while the loop above has
  // logged all 250.
  if (shown < notes.size())
    text += "... and " + std::to_string(notes.size() - shown) + " more, named in the log.\n";
  ShowMainWindowBox(text.c_str(), IMPORT_BOX_CAPTION, BoxIcon::Warning);
}

void RefuseEmptyImport(const char* path) {
  RefuseImportDocument(std::string("The file ") + path +
                       ": nothing was imported (it holds no element the import reads).");
}

void RefuseImportDocument(const std::string& text) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s", text.c_str());
  ShowMainWindowBox(text.c_str(), IMPORT_BOX_CAPTION, BoxIcon::Error);
}

}  // namespace skx::exchange
