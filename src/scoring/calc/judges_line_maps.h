// What the judges' system link sets up for the rules of its line: the
// deduction code of each deduction slot per discipline, and the components
// each split judge marks. The link fills them from its settings; the rules
// of the scoring only read them.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/util/competition_counts.h"

namespace skx::scoring {

inline constexpr size_t SPLIT_JUDGE_TEXT_SIZE = 256;

// Deduction codes by slot 0-16; -1 marks a slot without code.
extern int16_t DanceDeductionMap[DEDUCTION_SLOTS];         // ice dance 'D'
extern int16_t SinglesPairsDeductionMap[DEDUCTION_SLOTS];  // singles 'S' and pairs 'P'
extern int16_t SynchroDeductionMap[DEDUCTION_SLOTS];       // synchronized 'T'

// Per judge position: the component short names (and "GOE") the judge marks.
extern char SplitJudgeTexts[JUDGE_SLOTS][SPLIT_JUDGE_TEXT_SIZE];

// Sets every slot of the three maps to -1.
void ClearDeductionMaps();

}  // namespace skx::scoring
