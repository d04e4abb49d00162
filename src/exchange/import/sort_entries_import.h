// A sort-order file: the entry numbers of a segment's participants from the
// ranks of another segment, so that the chosen segment starts in the order
// of that result (rank r gets entry number Shift + 2r - 1).
#pragma once

#include <cstdint>

namespace skx::xml {
class XmlDocument;
}

namespace skx::exchange {

struct ImportChoices;

// Sort_Entries of the loaded document. The operator chooses the segment
// (proposed: the loaded one), which becomes the loaded segment. 1, or -1
// when the choice was cancelled or the segment cannot be loaded.
int32_t ImportSortEntries(xml::XmlDocument& document, const ImportChoices& choices);

}  // namespace skx::exchange
