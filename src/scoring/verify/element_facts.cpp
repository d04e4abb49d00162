#include "scoring/verify/element_facts.h"

#include <string>

#include "scoring/verify/element_services.h"

namespace skx::verify {

char KindOf(int16_t categoryType, int16_t segmentType, std::string_view code) {
  std::string copy(code);
  // Verification looks elements up with a blank calculation group. A blank
  // one-letter field reads back from the table as 0, while lists built in
  // memory may hold a space: either counts as blank.
  char kind = elements::ClassifyElement(categoryType, segmentType, copy.c_str(), 0);
  if (kind == ' ' && !copy.empty())
    kind = elements::ClassifyElement(categoryType, segmentType, copy.c_str(), ' ');
  return kind;
}

const store::ElmRecord* ElementOf(int16_t categoryType, int16_t segmentType,
                                  std::string_view part) {
  std::string copy(part);
  return elements::FindElement(categoryType, segmentType, copy.c_str(), elements::ANY_CALC_GROUP);
}

}  // namespace skx::verify
