/*
 * Translates one scoreboard letter into lines for the judges' system. The lines for the running
 * and stopped clock and the state letters go out only while IsBackupInstance is 0; panel,
 * hurry-up, second-half, score and segment lines are sent without that test. A letter without a
 * case sends nothing and still gives 1.
 */
#include "run/judges_link/scoreboard_lines.h"

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "run/judges_link/judge_maps.h"
#include "run/judges_link/performance_sync.h"
#include "run/judges_link/segment_lines.h"
#include "run/judges_link/single_lines.h"
#include "run/judges_link/split_judges.h"
#include "run/judges_link/timing_log.h"
#include "scoring/verify/verify_program.h"

namespace skx::run {

namespace {

// A new competitor (or segment): a new timing log and the whole state.
void StartCompetitor() {
  (void)NewTimingLog();
  ResyncIRJudge();
  ClearDanceDeductionLatch();
  verify::SetVerificationFlags(0);
}

}  // namespace

int IRJudgeScoreboardCommand(char letter) {
  const bool primary = IsBackupInstance == 0;
  switch (letter) {
    case '$':
      if (primary) SendClockStopped();
      break;
    case '1':
    case 'k':
    case 'l':
      if (primary) (void)SendStateCommand(letter);
      break;
    case '?':
      if (primary) SendClockRunning();
      break;
    case 'A':
      SendPanelOn();
      break;
    case 'B':
      SendPanelOff();
      break;
    case 'F':
      // With -1 the line goes to all judges with a position except those who have confirmed.
      SendHurryUp(-1);
      break;
    case 'I':
      BuildComponentMap(block::CurrentSegment->SCP_SNAM);
      LoadSplitJudges(block::LoadedCategory->CAT_TYPE);
      (void)NewTimingLog();
      SendIRJudgeInit();
      ResyncIRJudge();
      ClearDanceDeductionLatch();
      verify::SetVerificationFlags(0);
      break;
    case 'K':
      SendSecondHalfReached();
      break;
    case 'N':
    case 'Z':
      // The new log must be started first, because SendStateCommand passes TimingLogOn along and
      // the state line has to belong to the new competitor's log.
      StartCompetitor();
      if (primary) (void)SendStateCommand(letter);
      break;
    case 'X':
      SendScoreLine();
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace skx::run
