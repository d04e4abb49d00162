// Lookups in the element and difficulty group lists. They never fail
// outright: a failed lookup returns the constant not-found record, whose
// values are 0. Codes are compared in upper case, whole text against whole
// text; ties go to the earlier slot (the list order, ELM_SORT for elements).
#pragma once

#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

// Calculation group selector of FindElement: an ELM_CALCGR letter, or
// ANY_CALC_GROUP.
inline constexpr int16_t ANY_CALC_GROUP = -1;

// The first element whose ELM_SNAME is the code, whose ELM_GROUP is the
// group of the category and segment (CalcGroupOf) and whose ELM_CALCGR is the
// selector (any with ANY_CALC_GROUP). Ice dance codes with key points ("KP")
// are cut before "<<", "<" and "!" and match any calculation group. Category
// type 0 matches on the short name alone. Never null.
const store::ElmRecord* FindElement(int16_t categoryType, int16_t segmentType, const char* code,
                                    int16_t calcGroup);

// The first element with that ELM_ID. Empty slots have id 0, so id 0 finds
// the first empty slot of a list that is not full. Never null.
const store::ElmRecord* FindElementById(int32_t id);

// The first group whose DGR_NAME and DGR_CODEL equal name and level code.
// The category and segment types do not change the result. Never null.
const store::DgrRecord* FindDifficultyGroup(int16_t categoryType, int16_t segmentType,
                                            const char* name, const char* levelCode);

// The largest ELM_VAL4 (hundredths) among the elements of the loaded
// category's and segment's group (ElementCalcGroup) whose ELM_SNAMWL is
// exactly the code, when it is at least start; otherwise start.
float MaxElementBaseValue(const char* code, float start);

}  // namespace skx::scoring
