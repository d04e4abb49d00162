// Text helpers of program verification: upper-case copies, removals, the
// split of an element code into its '+'-separated parts, code lists and the
// texts under which jumps, spins and sequences are counted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace skx::verify {

inline constexpr size_t CODE_CHARS = 100;  // an element code field holds 100 characters

std::string Upper(std::string_view text);
bool HasText(std::string_view text, std::string_view pattern);
bool BeginsWith(std::string_view text, std::string_view prefix);
// Every occurrence removed, again until none is left (a removal that joins
// a new occurrence removes that too).
std::string RemoveEvery(std::string text, std::string_view pattern);

// The parts between the '+' (or other separator); an empty code gives one
// empty part, a trailing '+' an empty last part.
std::vector<std::string> SplitParts(std::string_view code, char separator = '+');

// Upper-cased code exactly "SEQ", "COMBO" or "REP": a marker part.
bool IsMarkerCode(std::string_view code);

// Number of '+'-separated parts of the upper-cased code that are not exactly
// "COMBO", "SEQ" or "REP"; 0 for an empty code.
int32_t CountComboJumps(std::string_view code);

// 1 when the code equals (case-sensitive) an entry of the list. The list is
// entries each ended by ';' (text after the last ';' ignored), at most 20
// entries of at most 100 characters; the search stops at an empty entry.
int32_t IsCodeInList(std::string_view code, std::string_view list);

// The code without every 'e' and 'E', unless the code without its digits 1
// to 4 begins (upper-cased) with 'E' (an Euler), which stays as it is.
std::string WithoutEdgeMarks(std::string_view code);

// The text under which a jump is counted: upper-cased, without '<', '!',
// "B1", "B2", "B3", 'B', 'Q' and the edge marks (3LZ<< gives 3LZ, 3FE 3F).
std::string JumpTallyCode(std::string_view code);

// The short name without level of every part, upper-cased (STSQ3 gives
// STSQ, FCCoSp4 FCCOSP).
std::string CanonicalUpper(int16_t categoryType, int16_t segmentType, std::string_view code);

// Writes text into a code field of 101 bytes, cut to 100 characters.
void StoreCode(char* field, std::string_view text);

}  // namespace skx::verify
