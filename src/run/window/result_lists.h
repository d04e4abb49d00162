// The two companion windows of the run window: CALC_RESULT, the ranking of
// the scored competitors, and ELM_LIST, the elements of the current
// performance above the list of its deductions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/messages.h"

namespace skx::run {

inline constexpr int CALC_RESULT_HEADER_LIST = 1006;
inline constexpr int CALC_RESULT_ROWS_LIST = 1004;
inline constexpr int ELEMENT_LIST_VIEW = 8026;
inline constexpr int SCORE_LIST = 2319;

// The header line and the rows of CALC_RESULT for the loaded segment: every
// active entry with a scored performance, in category-result order, with
// its PAR_ID.
struct CalcResultRow {
  std::string text;
  int32_t parId;
};
std::string CalcResultHeader();
std::vector<CalcResultRow> CalcResultRows();

// The lines of the score list: majority deductions with their vote counts,
// a separator when there was one, then every deduction that is not 0.
std::vector<std::string> ScoreListLines();

// The six texts of element row i (empty, number, code, info, review,
// second half) and whether it shows the warning icon.
struct ElementRow {
  std::string texts[6];
  int image = -1;
};
const ElementRow& ElementRowAt(int element);

void FillCalcResultList(ui::Window* dialog, int listControl, int32_t selectParId);
// mode 1: only the numbers; 0: the current performance.
void FillPerformanceElementList(int mode);
void FillScoreList(ui::Window* dialog);

intptr_t CalcResultProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);
intptr_t ElementListProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::run
