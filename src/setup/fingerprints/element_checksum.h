// The fingerprint of the element values of a segment's element group
// (SCP_CHKELM): it changes whenever a value of an element the segment can use
// changes.
#pragma once

#include <cstdint>
#include <string>

namespace skx::setup {

// True when some element of the list has a value for one of the grades -5,
// -4, +4 or +5: the list then uses the eleven-value scale, otherwise only the
// seven values of grades -3 to +3.
bool ElementListUsesElevenGrades();

// The text the fingerprint is taken of, before upper-casing: every element of
// the group CalcGroupOf(category type, segment type), in short-name order, as
// its short name followed by its values "%04d" (all eleven, or the seven of
// grades -3 to +3; on the seven-value scale a multiple of 10 is written
// divided by 10). The dance letter does not change the text.
std::string ElementValuesText(char categoryType, char segmentType);

// MD5 of the upper-cased element text as 32 lower-case hexadecimal digits, in
// the digest's shared buffer (valid until the next digest).
const char* ElementValuesChecksum(char categoryType, char segmentType, char dance);

// SCP_CHKELM of every segment whose category can be read, written back (with
// its change record for the peer); a segment whose category is missing keeps
// its value. 1, or -1 when the segments cannot be listed.
[[nodiscard]] int32_t RefreshElementChecksums();

}  // namespace skx::setup
