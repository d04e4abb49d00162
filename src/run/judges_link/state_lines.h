// The lines that describe the judges' state of the current performance in
// the judges' system's own format (without line ends): the resend to the
// judges' system and the BackupOut file are made of them.
#pragma once

#include <string>
#include <vector>

namespace skx::run {

// Which judge slots the mark lines name.
struct SlotChoice {
  int onlySlot = -1;               // one slot 0-14, or -1 for all
  bool seatedWithPosition = true;  // only seated slots with a position (false: every slot)
  bool wireComponents = true;      // components by the judges' system's numbers (false: 1-10)
};

// True when the slot's official (the referee's seat for slot 14) is there.
bool JudgeSlotSeated(int slot);

// The canonical form of an element code and whether no part of it has a
// base value, with the dance letter as calculation group.
std::string CanonicalLine(int element, const char* code, char danceLetter, bool* noValue);

// "E", "B", "D" and (withInfo) "I" lines of one element.
std::vector<std::string> ElementLines(int element, char danceLetter, bool withInfo);

std::vector<std::string> GradeLines(const SlotChoice& choice);
std::vector<std::string> ComponentMarkLines(const SlotChoice& choice);
// Deduction value lines; withPoints adds the "K25" line behind each.
std::vector<std::string> DeductionLines(bool withPoints);
std::vector<std::string> DeductionVoteLines(const SlotChoice& choice);

// True in a senior singles category, where code 10 carries falls.
bool CarriesFalls();
// The fall deduction's code.
inline constexpr int FALLS_DEDUCTION_CODE = 10;

}  // namespace skx::run
