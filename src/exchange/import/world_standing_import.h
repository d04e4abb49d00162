// A world-standing file: the standing points and ranks of known persons of
// one category type.
#pragma once

#include <cstdint>

namespace skx::xml {
class XmlDocument;
}

namespace skx::exchange {

// The category type of the BST rows a world-standing file of this Type
// letter creates: 'D' ice dance, 'L' and 'M' singles ('S'), 'P' pairs; 0 for
// any other letter.
char WorldStandingCategoryType(char fileType);

// WorldStanding of the loaded document. Persons that are not found are
// logged and skipped. 1.
int32_t ImportWorldStanding(xml::XmlDocument& document);

}  // namespace skx::exchange
