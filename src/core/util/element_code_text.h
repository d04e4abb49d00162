// Cutting and joining element codes (texts of up to 100 characters). A kept
// part of a code is at most 23 characters. Positions count from 0.
#pragma once

#include <cstddef>

namespace skx {

inline constexpr size_t ELEMENT_CODE_SIZE = 101;
inline constexpr size_t ELEMENT_PART_CHARS = 23;

// copy receives the whole code. When marker occurs at position p > 0, the code
// keeps its first p - 1 characters (the separator before the marker goes too);
// at position 0 it is only cut to 23 characters; without the marker it stays.
void CutBeforeMarker(char copy[ELEMENT_CODE_SIZE], char* code, const char* marker);

// As CutBeforeMarker, but the code keeps its first p characters.
void CutAtMarker(char copy[ELEMENT_CODE_SIZE], char* code, const char* marker);

// copy receives the whole code. When marker occurs at position p > 0, tail
// (24 characters) receives the code from position p - 1; otherwise tail stays.
void TailFromMarker(char copy[ELEMENT_CODE_SIZE], const char* code, char* tail, const char* marker);

// pair receives both codes; joined (joinedSize bytes) the first followed by
// the second.
void JoinCodes(char pair[2][ELEMENT_CODE_SIZE], const char* first, const char* second, char* joined,
               size_t joinedSize);

// Ring: the code unchanged when, without the digits 1 to 4 and upper-cased,
// it begins with 'E'; otherwise the code without every 'e' and 'E'.
char* StripEdgeMarks(const char* code);

}  // namespace skx
