// Base values of all 20 executed elements of a performance, with the bonus
// of jumps started in the second half of the program.
#pragma once

#include "core/store/records.h"
#include "platform/os/named_mutex.h"

namespace skx::scoring {

// The named mutex "CalcBaseValueMutex", held for the whole element loop of
// CalcBaseValues. Created once at start-up and closed at exit.
os::NamedMutex* CreateCalcBaseValueMutex();
// 1 when a mutex was closed, 0 when none was open.
int CloseCalcBaseValueMutex();

// ElementKinds, PRF_XBVEnn and PRF_EnnWBP of the performance in the loaded
// category and current segment; clears PRF_EnnPNL and PRF_EnnRES. A jump
// started in the second half (PRF_EnnHLF 2) of a singles or pairs program
// gets SCP_ELFRH2 tenths of its value when it qualifies: the 3rd jump of a
// short program, the 5th to 7th of a free program, every jump when
// [GENERAL] SecondHalfBonus1819 is 0. When inProgress is 0 and the program
// has fewer jumps than that, the last jump (short) or the last three (free)
// qualify instead.
void CalcBaseValues(store::PrfRecord* performance, char inProgress);

}  // namespace skx::scoring
