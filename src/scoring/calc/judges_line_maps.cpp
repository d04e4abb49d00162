/*
 * Holds the program-wide deduction maps and split judge texts that the judges' line rules look
 * things up in. Every map slot starts at -1, so a slot reads as having no code until the link
 * fills it.
 */
#include "scoring/calc/judges_line_maps.h"

namespace skx::scoring {

int16_t DanceDeductionMap[DEDUCTION_SLOTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1,
                                              -1, -1, -1, -1, -1, -1, -1, -1};
int16_t SinglesPairsDeductionMap[DEDUCTION_SLOTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                     -1, -1, -1, -1, -1, -1, -1, -1};
int16_t SynchroDeductionMap[DEDUCTION_SLOTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                -1, -1, -1, -1, -1, -1, -1, -1};
char SplitJudgeTexts[JUDGE_SLOTS][SPLIT_JUDGE_TEXT_SIZE];

// SplitJudgeTexts is not touched here; only the deduction codes go back to -1.
void ClearDeductionMaps() {
  for (int slot = 0; slot < DEDUCTION_SLOTS; ++slot) {
    DanceDeductionMap[slot] = -1;
    SinglesPairsDeductionMap[slot] = -1;
    SynchroDeductionMap[slot] = -1;
  }
}

}  // namespace skx::scoring
