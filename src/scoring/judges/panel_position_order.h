// Which judge column of a performance each printed judge position shows.
// Shared by the judges' evaluation rows and set again by each of them.
#pragma once

#include <cstdint>

#include "core/util/competition_counts.h"

namespace skx::scoring {

inline constexpr char NO_JUDGE_LETTER = '`';  // the character before 'a'

// Entry p: the judge column (0-14) shown at position p, or -1 for none.
extern int16_t PanelPositionOrder[JUDGE_SLOTS];

// Position p shows column p.
void ResetPanelPositionOrder();

// Position p shows the column named by letter p of a performance's judges'
// order ('a' column 0 ... 'o' column 14); the grave accent, any other
// character and a text that ends early mean no judge.
void SetPanelPositionOrder(const char* judgeOrder);

}  // namespace skx::scoring
