/*
 * Packs the values of a judges' draw into two 32-bit numbers, four bits to a position with a check
 * value above them, and converts the numbers to dotted text and back. Reading a saved draw takes
 * two steps: ParseSavedJudgesDraw only rebuilds the numbers, and JudgesDrawProblem tests their
 * positions and check values.
 */
#include "setup/starting_order/judges_draw_code.h"

#include <cctype>
#include <vector>

namespace skx::setup {
namespace {

constexpr int kGroupBits = 4;
constexpr uint32_t kGroupMask = 0xF;
constexpr int kSaveFileParts = 4;
constexpr uint64_t kLargestNumber = UINT32_MAX;

// The problem of one number, empty when it is sound; positions count from
// firstPosition.
std::string NumberProblem(uint32_t number, int firstPosition) {
  uint32_t sum = 0;
  for (int k = 0; k < DRAW_POSITIONS_PER_NUMBER; ++k) {
    const uint32_t value = (number >> (k * kGroupBits)) & kGroupMask;
    if (value > DRAW_LARGEST_VALUE)
      return "position " + std::to_string(firstPosition + k) + " holds " + std::to_string(value) +
             ", above " + std::to_string(DRAW_LARGEST_VALUE);
    sum += value;
  }
  // All bits above the positions are compared with the low four bits of the sum: a sum of 20 has
  // to show 4.
  const uint32_t check = number >> (DRAW_POSITIONS_PER_NUMBER * kGroupBits);
  if (check != (sum & kGroupMask))
    return "the check value of positions " + std::to_string(firstPosition) + "-" +
           std::to_string(firstPosition + DRAW_POSITIONS_PER_NUMBER - 1) + " is " +
           std::to_string(check) + ", their sum gives " + std::to_string(sum & kGroupMask);
  return "";
}

// Splits "a.b.c.d" into numbers of decimal digits; false for anything else.
bool SplitParts(const std::string& text, std::vector<uint64_t>& parts) {
  // A dot needs a digit before it and the text must end in a digit, so "1..2", "1.2." and an empty
  // text are refused.
  parts.assign(1, 0);
  bool digits = false;
  for (char c : text) {
    if (c == '.') {
      if (!digits) return false;
      parts.push_back(0);
      digits = false;
    } else if (std::isdigit(static_cast<unsigned char>(c))) {
      // Tested before the multiplication, so a part stays below eleven times the limit and fits 64
      // bits; the exact range is left to the caller.
      if (parts.back() > kLargestNumber) return false;
      parts.back() = parts.back() * 10 + static_cast<uint64_t>(c - '0');
      digits = true;
    } else {
      return false;
    }
  }
  return digits;
}

}  // namespace

// The first value takes the lowest four bits, so values starting 3, 1, 2 end the number in hex
// 213. Higher bits of a value are dropped, so values have to lie within 0 to 15.
uint32_t JudgesDrawCode(const int (&values)[DRAW_POSITIONS_PER_NUMBER]) {
  uint32_t number = 0;
  uint32_t sum = 0;
  for (int k = 0; k < DRAW_POSITIONS_PER_NUMBER; ++k) {
    const uint32_t value = static_cast<uint32_t>(values[k]) & kGroupMask;
    number |= value << (k * kGroupBits);
    sum += value;
  }
  return number | (sum & kGroupMask) << (DRAW_POSITIONS_PER_NUMBER * kGroupBits);
}

JudgesDrawNumbers JudgesDrawCodes(const int (&values)[DRAW_POSITIONS]) {
  int first[DRAW_POSITIONS_PER_NUMBER];
  int second[DRAW_POSITIONS_PER_NUMBER];
  for (int k = 0; k < DRAW_POSITIONS_PER_NUMBER; ++k) {
    first[k] = values[k];
    second[k] = values[DRAW_POSITIONS_PER_NUMBER + k];
  }
  return {JudgesDrawCode(first), JudgesDrawCode(second)};
}

std::string JudgesDrawProblem(const JudgesDrawNumbers& numbers) {
  std::string problem = NumberProblem(numbers.first, 1);
  if (problem.empty()) problem = NumberProblem(numbers.second, DRAW_POSITIONS_PER_NUMBER + 1);
  return problem;
}

std::string JudgesDrawParts(uint32_t number) {
  return std::to_string(number / DRAW_PART_BASE) + "." + std::to_string(number % DRAW_PART_BASE);
}

bool ParseSavedJudgesDraw(const std::string& text, JudgesDrawNumbers* numbers,
                          std::string* problem) {
  std::vector<uint64_t> parts;
  if (!SplitParts(text, parts) || parts.size() != kSaveFileParts) {
    *problem = "\"" + text + "\" is not four numbers a.b.c.d";
    return false;
  }
  // The text carries the second number before the first, so "a.b" rebuilds second and "c.d" first.
  const uint64_t second = parts[0] * DRAW_PART_BASE + parts[1];
  const uint64_t first = parts[2] * DRAW_PART_BASE + parts[3];
  // A low part must stay below DRAW_PART_BASE, as the remainder from JudgesDrawParts does;
  // otherwise one number could be written in several ways. On failure numbers keeps its old
  // content.
  if (parts[1] >= DRAW_PART_BASE || parts[3] >= DRAW_PART_BASE || second > kLargestNumber ||
      first > kLargestNumber) {
    *problem = "\"" + text + "\" holds a number out of range";
    return false;
  }
  numbers->first = static_cast<uint32_t>(first);
  numbers->second = static_cast<uint32_t>(second);
  return true;
}

}  // namespace skx::setup
