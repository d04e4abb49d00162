// Base values of executed element codes, in hundredths, from the element
// list: the sum of the parts (with the combination factors of the program
// switches), the two best jumps of a sequence, nothing for a transition, and
// for synchronized codes the elements with their two best features.
#pragma once

#include <cstdint>

namespace skx::scoring {

// The base value of a code of the given kind: the parts rule (the
// synchronized rule in category 'T'), then the second-half percent, the
// dance percent and the reduction of ElementReductionPercent, each rounded
// by itself.
int16_t ElementBaseValue(int16_t categoryType, int16_t segmentType, const char* code, int16_t dance,
                         char kind, int16_t halfPercent, int16_t dancePercent);

// As ElementBaseValue without combination factors and without the three
// percentages (a synchronized code of several elements still counts 70 %).
int16_t RawElementBaseValue(int16_t categoryType, int16_t segmentType, const char* code,
                            int16_t dance, char kind);

// True when a part of the code that the base value looks up is not in the
// element list ("3Lzz" of "3Lzz+3T"), so that its value is left out;
// markers ("SEQ", "COMBO", "REP", "EXEL", "TRANS"), a listed element marked
// '*' and an ice dance code's second part (a key-point suffix or a marker)
// are in order. In category 'T': an element between the '/' not found.
bool HasPartOutsideElementList(int16_t categoryType, int16_t segmentType, const char* code,
                               int16_t dance, char kind);

}  // namespace skx::scoring
