// The maps between the judges' system's numbers and the program's: judge
// positions to judge slots, component numbers to components, and (in the
// scoring's tables) deduction codes to deduction slots.
#pragma once

#include <cstdint>

#include "core/util/competition_counts.h"

namespace skx::run {

inline constexpr int JUDGE_POSITIONS = 15;           // positions 1-15 of the judges' system
inline constexpr int TECHNICAL_PANEL_POSITION = 20;  // the technical panel's position

// By judge slot: the slot's position minus 1; below 0 the slot has no
// position and is never addressed.
extern int16_t JudgePositionMap[JUDGE_SLOTS];
// By position 1-15 (index 0 unused): the judge slot, -1 unmapped.
extern int16_t JudgeSlotMap[JUDGE_POSITIONS + 1];
// By component index: the judges' system's component number minus 1.
extern int16_t ComponentWireMap[PROGRAM_COMPONENTS];
// By component number 1-10 (index 0 unused): the component index, -1 unmapped.
extern int16_t ComponentSlotMap[PROGRAM_COMPONENTS + 1];

// Seeds [IRJudge] with the identity map when "Map01" is missing, then reads
// the judge position maps, and fills the deduction maps of the three kinds
// of category (flexible: the numbering by slot). 0.
int BuildIRJudgeMaps(int flexibleDeduction);

// Reads the component map of [IRJudge_Comp_<segment short name>] and logs it.
void BuildComponentMap(const char* segmentShortName);

// The slot of position 1-15, or -1 (unmapped or out of range).
int JudgeSlotOfPosition(int position);
// The position 1-15 of a slot, or 0 when the slot has none.
int JudgePositionOfSlot(int slot);
// The component index of component number 1-10, or -1.
int ComponentOfNumber(int number);

}  // namespace skx::run
