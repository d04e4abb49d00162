// Opening a file that an import reads: whether it can be read at all, and
// loading it into a document so that a file that is no usable XML (malformed,
// cut short, too large, declaring entities) is refused with a box that says
// why, before anything is written.
#pragma once

#include <string>

#include "exchange/format/exchange_document.h"

namespace skx::xml {
class XmlDocument;
}

namespace skx::exchange {

// Caption of the boxes of the imports.
inline constexpr const char* IMPORT_BOX_CAPTION = "XML Import";

// True when the file (program path) opens for reading.
bool ImportFileReadable(const char* path);

// Loads the file into the document (what opening found beyond the tree goes
// to opened). On failure logs "Failed to loadXML: " with at most 200
// characters of the reason (severity 5), shows the box naming the file and
// the reason, and returns false; the document is then empty.
bool LoadImportDocument(xml::XmlDocument& document, const char* path, OpenedDocument& opened);

// Shows the box of a refused document (and logs its text); the import then
// writes nothing.
void RefuseImportDocument(const std::string& text);

}  // namespace skx::exchange
