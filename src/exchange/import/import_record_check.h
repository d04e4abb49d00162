// Whether a document with the own root element is really an exchange file
// of this program. Other files share the root element and some element
// names (the master-data result files have "Nation", "Category",
// "Participant" with attributes of their own); read as exchange files they
// would store nations without a code and events and categories without a
// name. A record element that carries attributes but none of its table's
// fields gives such a file away.
#pragma once

#include <string>
#include <vector>

namespace skx::xml {
class XmlDocument;
}

namespace skx::exchange {

// The table code whose row an element of that name carries ("Nation" gives
// "NAT"), null for list elements and unknown names.
const char* TableOfRecordElement(const char* elementName);

// True when a record element, or an element list (whose version the import
// takes), stands below the root: a document without one holds nothing the
// import reads.
bool HoldsRecordElement(xml::XmlDocument& document);

// The names of the list elements below the root (Athlete_List,
// Judges_List ...), each once, in document order.
std::vector<std::string> ListElements(xml::XmlDocument& document);

// The name of the first record element below the root, in document order,
// that has attributes and none of them is a field of its table; empty when
// every record element is sound.
std::string ForeignRecordElement(xml::XmlDocument& document);

// "Element ATTRIBUTE "value"" of the first record element below the root, in
// document order, whose time attribute no time field keeps (up to
// 99:59:59); empty when every time fits.
std::string UnfitTimeElement(xml::XmlDocument& document);

}  // namespace skx::exchange
