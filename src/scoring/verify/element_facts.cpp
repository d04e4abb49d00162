#include "scoring/verify/element_facts.h"

#include <string>

#include "scoring/verify/element_services.h"

namespace skx::verify {

char KindOf(int16_t categoryType, int16_t segmentType, std::string_view code) {
    std::string copy(code);
    return elements::ClassifyElement(categoryType, segmentType, copy.c_str(), ' ');
}

const store::ElmRecord* ElementOf(int16_t categoryType, int16_t segmentType, std::string_view part) {
    std::string copy(part);
    return elements::FindElement(categoryType, segmentType, copy.c_str(), elements::ANY_CALC_GROUP);
}

}  // namespace skx::verify
