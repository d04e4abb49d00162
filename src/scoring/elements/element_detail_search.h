// Matching synchronized element codes against the code patterns of the
// element detail list, and the search over the orders of a code's features.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/store/records.h"

namespace skx::scoring {

inline constexpr int SYNCHRO_FEATURE_SLOTS = 10;
inline constexpr size_t SYNCHRO_FEATURE_SIZE = 11;  // 10 characters

// The features of the synchronized code being analysed, each beginning with
// '+'. One shared instance: the analysis that fills it and the search that
// reads it run one at a time.
struct SynchroFeatures {
  char text[SYNCHRO_FEATURE_SLOTS][SYNCHRO_FEATURE_SIZE];
  int32_t count;
};
extern SynchroFeatures SynchroFeatureList;

// Empties the list.
void ClearSynchroFeatures();
// Appends a feature (cut to 10 characters) while fewer than 10 are listed;
// false when the list is full.
bool AddSynchroFeature(const char* feature);

// The first detail whose ELL_DETAIL pattern matches the code and whose
// element (by ELL_ELM_ID) belongs to the synchronized group of the segment
// type ('U' for a short program 'S', else 'T'). A pattern matches when it is
// the code, or when both split at '+' into as many parts and each code part
// equals its pattern part or matches one of that part's '/'-separated
// alternatives: an alternative followed by '/' when it begins with the code
// part, the last one only when it equals it. NotFoundElementDetail when none.
const store::EllRecord* MatchElementDetail(int16_t categoryType, int16_t segmentType,
                                           const char* code);

// Tries the listed features in every order (lexicographic in their indices)
// behind the base code and returns the first detail that matches, or null.
// Two equal features stand in one order only when they begin with "+FE",
// "+FM" or "+SL". A base code with '*' gives null at once. Callers start
// with depth 0.
const store::EllRecord* SearchElementVariants(int16_t categoryType, int16_t segmentType,
                                              int32_t depth, const char* baseCode);

}  // namespace skx::scoring
