// Characters no XML document may hold, given by number (&#1;, &#xFFFE;):
// the C0 controls other than tab, line feed and carriage return, the
// surrogates U+D800 to U+DFFF and the non-characters U+FFFE and U+FFFF. The
// parser refuses a document at the first of them, in its own words and
// without the element or attribute. An import wants to refuse it by the
// cell its text goes to, as it refuses a line break: it reads the document
// with each such reference replaced by a stand-in, a reference to the
// private-use character U+F0000 plus the code point, and names the
// character the stand-in stands for wherever a text holding one is read.
#pragma once

#include <string>
#include <string_view>

struct _xmlNode;

namespace skx::xml {

// Replaces every such reference of the bytes by its stand-in; references in
// comments, CDATA sections and processing instructions are no references
// and stay. False, with the bytes unchanged, when there is none, when the
// bytes are UTF-16 or UTF-32 (their references are no ASCII), or when they
// already hold a character of U+F0000 to U+FFFFF, written or by number
// (a stand-in could not be told from it).
bool StandInExcludedReferences(std::string& bytes);

// The first character of the UTF-8 text that no field keeps as written,
// named by its kind, code point and place (counted in characters from 1, a
// byte that is no UTF-8 counting as one): "the control character U+000A at
// its character 5" for C0, DEL and C1; with standIns, a stand-in as the
// character it stands for ("the non-character U+FFFE at its character 3",
// "the surrogate U+D800 ..."). Empty when the text holds none.
std::string RefusedCharacterIn(std::string_view utf8, bool standIns);

// Where the first stand-in of the node's document stands, in document
// order, as a refused character is named when no import reader took its
// text: "line 3, element Person: Remark holds the control character U+0001
// at its character 2" for an attribute, "line 3, element Note: its text
// holds ..." for a text. Empty when the document was not read with
// stand-ins or holds none.
std::string FirstStandIn(_xmlNode* root);

// "line 4, element Participant: " and the attribute or text the character
// is in; the line left out when unknown.
std::string CharacterPlace(_xmlNode* element, std::string_view attribute);

}  // namespace skx::xml
