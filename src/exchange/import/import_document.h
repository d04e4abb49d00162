// Opening a file that an import reads: whether it can be read at all, and
// loading it into a document so that a file that is no usable XML (malformed,
// cut short, too large, declaring entities) is refused with a box that says
// why, before anything is written.
#pragma once

#include <string>
#include <vector>

#include "core/file_dialogs/file_choosers.h"
#include "core/store/stored_text_notes.h"
#include "exchange/format/exchange_document.h"

namespace skx::xml {
class XmlDocument;
}

namespace skx::ui {
struct Window;
}

namespace skx::exchange {

// Caption of the boxes of the imports.
inline constexpr const char* IMPORT_BOX_CAPTION = "XML Import";

// Asks for the XML file to import (*.XML), starting in the folder last
// remembered for "XMLImport", and remembers the chosen file's folder. False
// when no file was chosen.
bool ChooseXmlImportFile(ui::Window* owner, char (&path)[CHOOSER_PATH_SIZE]);

// True when the file (program path) opens for reading.
bool ImportFileReadable(const char* path);

// Loads the file into the document (what opening found beyond the tree goes
// to opened; standIns as for OpenDocument). On failure logs "Failed to
// loadXML: " with at most 200 characters of the reason (severity 5), shows
// the box naming the file and the reason, and returns false; the document
// is then empty.
bool LoadImportDocument(xml::XmlDocument& document, const char* path, OpenedDocument& opened,
                        bool standIns = false);

// Shows the box of a file that holds nothing the import reads (and logs
// it): "The file PATH: nothing was imported (it holds no element the import
// reads)."
void RefuseEmptyImport(const char* path);

// After an import that stored texts other than as written (cut to their
// field, letters the tables lack): logs each cell and shows one box naming
// them (the first 100 of more). Nothing when there are none.
void ReportStoredTexts(const std::vector<store::StoredTextNote>& notes);

// Shows the box of a refused document (and logs its text); the import then
// writes nothing.
void RefuseImportDocument(const std::string& text);

}  // namespace skx::exchange
