// What a judges' terminal may change in the live record when it sends its
// own copy of the record: the technical panel's terminal (17) the element
// codes and their status, a judge's terminal (0-14) that judge's entries
// only. Every other terminal number changes nothing.
#pragma once

#include <cstdint>

#include "core/block/live_score_record.h"

namespace skx::run {

inline constexpr int TECHNICAL_PANEL_TERMINAL = 17;

// True for the terminal numbers whose marks are taken: 0-14 and 17.
bool TerminalMayMark(int terminal);

// Takes the terminal's fields of image into live, member by member; texts
// are cut to their members and always end. Nothing for a terminal number
// that TerminalMayMark refuses. The judge's lock stays as the operator set it.
void TakeTerminalMarks(block::LiveScoreRecord& live, int terminal,
                       const block::LiveScoreRecord& image);

}  // namespace skx::run
