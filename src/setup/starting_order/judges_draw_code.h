// The judges' draw as a segment stores it (SCP_JSEL1, SCP_JSEL2): the judge
// behind each of the 14 panel positions, 0 to 13, seven to a number in
// four-bit groups from the lowest up, and in the top group the low four bits
// of the sum of the seven as a check. On screen and in the save file a
// number is written as two decimal parts: the number / 100000 and the
// remainder.
#pragma once

#include <cstdint>
#include <string>

namespace skx::setup {

inline constexpr int DRAW_POSITIONS = 14;
inline constexpr int DRAW_POSITIONS_PER_NUMBER = 7;
inline constexpr int DRAW_LARGEST_VALUE = 13;
inline constexpr uint32_t DRAW_PART_BASE = 100000;

struct JudgesDrawNumbers {
  uint32_t first = 0;   // positions 1-7
  uint32_t second = 0;  // positions 8-14
};

// One number from the values of seven positions (each 0-15 is packed as
// given; validity is checked apart).
uint32_t JudgesDrawCode(const int (&values)[DRAW_POSITIONS_PER_NUMBER]);
// Both numbers of a whole draw.
JudgesDrawNumbers JudgesDrawCodes(const int (&values)[DRAW_POSITIONS]);

// Empty when the pair is a draw: every group 13 or less and both check
// groups equal to the sums; else what is wrong, for the operator.
std::string JudgesDrawProblem(const JudgesDrawNumbers& numbers);

// "high.low" of one number.
std::string JudgesDrawParts(uint32_t number);

// The save file's value "a.b.c.d": second = a * 100000 + b, first =
// c * 100000 + d. False (with what is wrong) unless it is four numbers whose
// low parts are below 100000 and whose numbers fit into 32 bits.
bool ParseSavedJudgesDraw(const std::string& text, JudgesDrawNumbers* numbers,
                          std::string* problem);

}  // namespace skx::setup
