// Features of synchronized skating elements: the group prefix of an element
// type, whether a feature applies to an element, and the features added at
// their lowest level when a code does not name them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace skx::scoring {

inline constexpr size_t SYNCHRO_PREFIX_SIZE = 5;

// Writes the group prefix of an element type letter ("PB" for 'D', "SySp"
// for 'O', ...) into prefix (at least 5 bytes); empty for letters without one.
void SynchroGroupPrefix(char elementType, char* prefix);

// 1 when the feature (without its '+') is a difficulty group without level
// code whose apply list (DGR_APPLYS in a short program, else DGR_APPLY) names
// the group prefix of the base element's type; else 0.
int32_t FeatureAppliesToElement(int16_t categoryType, int16_t segmentType, const char* feature,
                                const char* baseCode);

// Appends to SynchroFeatureList, and as "+CODEL" texts to output, the
// lowest-level features marked for the segment type (DGR_LOWEST in a short
// program 'S', DGR_LOWEFP in a free program 'F') that apply to the base
// element and whose feature group the list does not hold yet. The list never
// grows beyond 10 features. Always 1.
int32_t AddLowestFeatures(int16_t categoryType, int16_t segmentType, const char* baseCode,
                          char* output, size_t outputSize);

}  // namespace skx::scoring
