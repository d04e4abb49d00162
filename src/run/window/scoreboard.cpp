/*
 * Records one scoreboard letter as the pending command in the live record before handing it to the
 * neighbours in a fixed order, and writes the log line last.
 */
#include "run/window/scoreboard.h"

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "run/window/neighbour_calls.h"

namespace skx::run {

int SendScoreboardCommand(char letter) {
  block::Live->LastScoreboardCommand = letter;
  block::Live->NewScoreboardCommand = 1;
  const NeighbourCalls& to = Neighbours();
  to.osisCommand(letter);
  to.judgesScoreboardCommand(letter);
  if (letter != 'N' && letter != 'Z') to.backupEvent(letter);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "EMarks: SB Cmd = %c ", letter);
  return 0;
}

}  // namespace skx::run
