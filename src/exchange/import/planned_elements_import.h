// The planned elements of one program of a person from a file
// (QEVSkorix/Planned_Element_List, one child per element with Index 1-20 and
// PName): the planned-elements dialog fills the program it shows and keeps
// the result in the record it edits.
#pragma once

#include <cstdint>

namespace skx::store {
struct PelRecord;
}
namespace skx::ui {
struct Window;
}
namespace skx::xml {
class XmlDocument;
}

namespace skx::exchange {

// The planned codes of the document into half 0 (PEL_1NAE01-20) or 1
// (PEL_2NAE01-20) of the record; codes the document does not name stay.
void ReadPlannedElements(xml::XmlDocument& document, store::PelRecord* record, int half);

// Loads the file into the document and reads it into the record, between
// the start and finish lines of the log. 0 when the file was processed (also
// when it does not parse: the reason is logged and shown, the record stays),
// -1 when it cannot be opened.
int32_t ImportPlannedElementsFile(xml::XmlDocument& document, const char* path,
                                  store::PelRecord* record, int half);

// Asks for the file (remembered folder "XMLImportPctElements") and imports
// it into XMLDom1. -1 when no file was chosen or XMLDom1 cannot be made.
int32_t ImportPlannedElements(ui::Window* owner, store::PelRecord* record, int half);

}  // namespace skx::exchange
