// The walk of an own-format file: every element, at any depth, in document
// order, with the start action of its name before its children and the end
// action after them. Records are read with their table's mapper; master
// data is stored as it is read, a segment's competition data is collected in
// the competition block and stored at the end of its Segment element.
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/import/import_walk_state.h"

namespace skx::xml {
class XmlNode;
}

namespace skx::exchange {

// Walks the nodes and their children. 0 at the end of the list; -1 when a
// start action refused (a segment's event or category choice cancelled or
// unreadable): the rest of this list is then skipped, the level above goes
// on.
int32_t ImportXmlElements(ImportWalk& walk, const std::vector<xml::XmlNode*>& nodes);

// Start and end actions of the persons of lists, panels and entries, and of
// planned elements.
int32_t StartPerson(ImportWalk& walk, xml::XmlNode* node);
// Reads the person of the element over the record; a person without any
// name refuses the import, naming the element.
void ReadPerson(xml::XmlNode* node, store::PctRecord& person);
void EndPerson(ImportWalk& walk);
void StartPlannedElements(ImportWalk& walk, xml::XmlNode* node);

// The element-list version in the configuration row from the root's
// "elm_version" or "syselm_version"; without either (or when another node
// stands before the root) the list counts as changed.
void UpdateElementListVersion(ImportWalk& walk);

}  // namespace skx::exchange
