// The level analysis of one element of a synchronized skating code: which
// element detail (and so which ELM row) the element with its features is,
// and which of its features carry points of their own.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

inline constexpr size_t SYNCHRO_DIFFICULTY_SIZE = 101;  // 100 characters
inline constexpr size_t SYNCHRO_EXTRA_SIZE = 11;        // 10 characters

// Analyses one element of a synchronized code (no '/'): its group (the text
// before the first '+') and its features. Fills SynchroFeatureList, writes
// the features that apply to the element as "+NAME" texts into difficulty,
// empties extra, and searches the element detail of the group with the
// features in every order. elementId receives the detail's ELL_ELM_ID (0 when
// none). Returns the detail, or NotFoundElementDetail. Never null.
const store::EllRecord* SynchroElementLevels(int16_t categoryType, int16_t segmentType,
                                             const char* part, int32_t* elementId, char* difficulty,
                                             char* extra);

// The ELM row of a synchronized element code (without "+D1".."+D4"), read
// from the element table, or NotFoundElement. difficulty and extra as in
// SynchroElementLevels.
void SynchroElementOfCode(store::ElmRecord* element, int16_t categoryType, int16_t segmentType,
                          const char* code, char* difficulty, char* extra);

}  // namespace skx::scoring
