// The forms in which an element code is shown and sent elsewhere: the short
// code (each part as its ELM_SNAME), the canonical code (each part as its
// ELM_SNAMWL; the form of the judges' system link, the feeds and the program
// verification) and the long name (each part's full name).
//
// The five operations write their result into one shared buffer of 100
// characters and return it; the next call overwrites it, so callers copy it
// first. User-interface thread only.
#pragma once

#include <cstdint>

namespace skx::scoring {

// Parts joined by '+' ('/' between the elements of a synchronized code,
// whose features become their DGR_NAME). A part marked '*' keeps "*" behind
// its short name; a part not in the list is "***".
char* ElementShortCode(int16_t categoryType, int16_t segmentType, const char* code,
                       int16_t calcGroup);

// Parts as their ELM_SNAMWL ("***" when unknown), marked parts followed by
// "*". Of a synchronized code only the first element counts, followed by
// "+SEQ" for a code with '/', "+CE" and "+SEQ" for codes holding them. In a
// singles or pairs category (the loaded one) "2p", "3p", "V1", "V2" and "V"
// are removed. *noValue becomes 0 when a part has a base value above 0 and
// is left alone otherwise.
char* CanonicalElementCodeEx(int16_t categoryType, int16_t segmentType, const char* code,
                             int16_t calcGroup, int32_t* noValue);
char* CanonicalElementCode(int16_t categoryType, int16_t segmentType, const char* code,
                           int16_t calcGroup);

// Parts as their ELM_NAME ("Non valid Elm." when unknown), features of a
// synchronized code as their DGR_NAME (the feature followed by "*" when
// unknown). With keepMarks 0 a part with '*' is looked up without it and
// shown followed by " *". An ice dance key-point suffix (from the character
// before "kp" on) is kept as it stands at the end.
char* ElementLongName(int16_t categoryType, int16_t segmentType, const char* code,
                      int16_t calcGroup, char keepMarks);

// The long name of the canonical form of the code.
char* ElementNameOfCode(int16_t categoryType, int16_t segmentType, const char* code,
                        int16_t calcGroup, char keepMarks);

}  // namespace skx::scoring
