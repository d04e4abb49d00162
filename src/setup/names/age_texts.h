// The age of each loaded entry on the day its segment is skated, as the
// reports print it.
#pragma once

namespace skx::setup {

// PRF_AGE of every loaded entry's performance: the whole years on the date of
// the loaded segment's time-schedule row, with "*" when the birthday falls on
// that date; a couple "17/19*" of its two partners. At most 7 characters. 0.
int BuildAgeTexts();

}  // namespace skx::setup
