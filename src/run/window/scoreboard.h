// Scoreboard letters: every step of a run that the outside world must see is
// one character, kept in the live score record and handed at once to the
// live feed, the judges' scoring system and the backup mirror.
#pragma once

namespace skx::run {

// Stores the letter as the pending command, hands it to the feed, the
// judges' system and (except 'N' and 'Z', which Next and Prev. mirror
// themselves) the mirror, and logs "EMarks: SB Cmd = <letter> " to the file.
// Nothing is retried. 0.
int SendScoreboardCommand(char letter);

}  // namespace skx::run
