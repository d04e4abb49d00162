// The two documents that live for the whole run: XMLDom1 for the exports and
// the program's own imports, XMLDom2 for the result writers and the ODF and
// CRS imports. Null while not created. User-interface thread only.
#pragma once

#include <cstdint>

namespace skx::xml {

class XmlDocument;

extern XmlDocument* XMLDom1;
extern XmlDocument* XMLDom2;

// 0 when the document exists already or was created now (logged with
// severity 6); -1 when it cannot be created (logged as an error, with its
// box), the document then stays absent.
int32_t CreateXmlDom1();
int32_t CreateXmlDom2();

// Release the document when it exists; 0.
int32_t FreeXmlDom1();
int32_t FreeXmlDom2();

// Both, at start-up and at shutdown.
void CreateXmlDoms();
void FreeXmlDoms();

}  // namespace skx::xml
