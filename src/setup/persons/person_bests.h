// The bests of a person (PCT_PBEST_DLG): per record type (personal best,
// season best) the scores, dates and events of three segments and the
// total, and the world standing. The dialog edits the BST buffer only; the
// person dialog writes the row after OK.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int BESTS_CATEGORY_ID = 2027;
inline constexpr int BESTS_RECORD_TYPE_ID = 2313;
inline constexpr int BESTS_ID_LABEL_ID = 3135;
inline constexpr int BESTS_DATE_ID = 3121;     // + row (0-3)
inline constexpr int BESTS_SCORE_ID = 3141;    // + row
inline constexpr int BESTS_EVENT_ID = 3151;    // + row
inline constexpr int BESTS_SEGMENT_ID = 3131;  // + row (0-2): the segment labels
inline constexpr int BESTS_RANK_ID = 3145;
inline constexpr int BESTS_POINTS_ID = 3146;
inline constexpr int BESTS_ROWS = 4;  // three segments and the total

// The record type shown (0 personal best, 1 season best); it stays from one
// bests dialog to the next.
extern int BestRecordType;

// Opened on a BstRecord.
intptr_t PersonBestsDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                               intptr_t lParam);

}  // namespace skx::setup
