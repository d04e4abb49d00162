// The scratch record of the performance being skated: element codes as they
// are entered, every judge's marks as they arrive, the clock, the judges'
// states and the pending scoreboard command. It is the first member of the
// competition block and survives a reset of the block.
#pragma once

#include <cstdint>

#include "core/util/competition_counts.h"

namespace skx::ui {
struct Window;
}

namespace skx::block {

// Empty values of the marks (a new performance record uses the same ones).
inline constexpr int16_t GOE_EMPTY = 9;
inline constexpr int16_t COMPONENT_EMPTY = -9;
inline constexpr int16_t JUDGE_DEDUCTION_EMPTY = -99;

// One judge slot; every flag is 0 or 1.
struct JudgeState {
  char EnterSignal;   // the judge's last Enter signal from the judges' system
  char MarksPending;  // a component mark or deduction vote arrived; cleared with the judge's Enter
  char Confirmed;     // the judge has confirmed the marks
  char GoeReceived;   // a grade line arrived since the run window last looked
  char Locked;        // the judge's input is locked from the judge-slot menu
  char NewPerformance;  // the judge's terminal is due a new performance (set by Next and Prev.)
};

// Other names of the members. The run window, the judges' system link, the
// backup mirror and the judges' terminals name some members otherwise; each
// of those names means the member (or the function) on its right.
//
//   LoadedTeamEntryId            SelectedTeamEntryId
//   JudgeStates[j].HelpRequested JudgeStates[j].MarksPending
//   JudgeStates[j].NewPerformance JudgeStates[j].NewPerformance
//   JudgeStates[j].Enter         JudgeStates[j].Confirmed
//   JudgeStates[j].DataChanged   JudgeStates[j].GoeReceived
//   JudgeStates[j].PanelLocked   JudgeStates[j].Locked (one lock per judge)
//   PanelLock                    PanelLocked (the whole panel, PRF_LOCK)
//   ScoreLineValues              ComponentMedians
//   ClockDisplayState            ClockAction
//   ClockStartMs                 ClockStartTime
//   CountdownStartMs             CountdownStartTime
//   ClockBaseSeconds             CountdownSeconds (countdown length, or the
//                                count-up's value at its start)
//   ClockStoredSeconds           ElapsedSeconds (seconds kept over a pause,
//                                plus corrections)
//   the clock's elapsed seconds  run::ClockElapsedSeconds(live, now)
//   the countdown's remainder    run::CountdownSeconds(live, now)
//   PendingScoreboardCommand     LastScoreboardCommand
//   ScoreboardCommandParameter   ScoreboardArgument
//   ScoreboardCommandNew         NewScoreboardCommand
//   ScoreboardPersonId           SelectedOfficialId
//   ConfirmedElementTotal        CountingElementCount
//   ComponentTotal               ComponentCount
//   ElementStatus                ElementConfirmations
//   ElementChangedForJudges      ElementUpdatePending
//   SynchroElementMarks          SynchroElementFlags
//   Bonus                        BonusPoints
//   DeductionValues              Deductions
//   ElementTransition            ElementTransitions
//   PerformanceCalculated        Calculated
//   RefereeAlsoJudges            block::RefereeIsJudge (loaded_segment_state.h)
//
// Members named alike on both sides (ClockText, ClockState, JudgeElementCounts,
// GoeMarks, ...) are the same member.

// Points are hundredths. "Empty" is the value ClearLiveScores gives.
struct LiveScoreRecord {
  int32_t LoadedEventId;            // -1 none
  int32_t LoadedCategoryId;         // -1 none
  int32_t LoadedSegmentId;          // -1: the category only
  int32_t LoadedTeamCompetitionId;  // -1 none
  int32_t SelectedTeamEntryId;      // team entry chosen in the team-member browser; -1 none
  JudgeState JudgeStates[17];       // slots 0-14 used
  char ElementsConfirmed;           // the technical panel confirmed the element list
  int16_t ComponentMedians[2][10];  // two medians per component
  char ClockText[6];                // running time as sent to the judges' system and the feed
  char ClockAction;            // last clock action for the feed: 1 started, 3 and 4 later actions
  char ClockRunning;           // 1 while the performance clock runs
  char LastScoreboardCommand;  // letter of the last scoreboard command; 'Y' a queued file transfer
  char ScoreboardArgument;     // ceremony place 1-5 (0 none) or text-block number
  char NewScoreboardCommand;   // 1 once LastScoreboardCommand is set and not yet sent
  char ClockContinues;  // 1: a countdown ends by counting up from 0:00, and stopping that count
                        // does not end the performance
  int32_t SelectedOfficialId;  // official for the next official's name command; -1 none
  int16_t LastStartNumber;     // SCP_STNUML
  int16_t CurrentStartNumber;  // SCP_STNUMC
  int16_t NextStartNumber;     // SCP_STNUMN
  int16_t SegmentIndex;        // 0-5 among CAT_SCPID1-6; -1 when none of them
  int16_t JudgeCount;          // highest judge seat 1-13 that holds an official
  int16_t CountingJudgeCount;  // judges whose marks count
  int16_t EntryCount;          // entries loaded (at most 100)
  int16_t ActiveEntryCount;    // loaded entries with PAR_STAT "A"
  int16_t TeamEntryCount;      // team entries loaded (at most 16)
  int32_t ClockStartTime;      // time of day in ms when the clock was started
  int16_t ClockState;  // 0 cleared, 1 started, 2 running, 3 paused, 4 stopped; negative: warm-up
                       // countdown
  int32_t CountdownSeconds;              // length of the running countdown
  int32_t ElapsedSeconds;                // performance time before the last start
  ui::Window* RunWindowHandle;           // the run window while it is open
  char TransferDestination[129];         // file transfer queued by the output server: destination
  char TransferFile[129];                // and the file
  char TransferSourcePath[64];           // [General] "xferSourcePath"
  char JudgeElementCounts[JUDGE_SLOTS];  // per judge: non-void elements graded
  char JudgeComponentCounts[16];         // per judge: components entered
  char CountingElementCount;             // non-void confirmed elements
  char ComponentCount;                   // components the segment defines
  int16_t DeductionVoteCounts[3];        // judges' votes for each majority deduction

  // The performance part: ClearLiveScores empties it.
  char ElementConfirmations[PROGRAM_ELEMENTS];      // 'X' confirmed, ' ' otherwise (PRF_XCFE)
  int32_t ElementUpdatePending[PROGRAM_ELEMENTS];   // 1: code changed, not yet sent to the judges'
                                                    // system
  char EnteredElements[PROGRAM_ELEMENTS][101];      // codes as entered (PRF_INAE01-20)
  char ElementVerificationFlags[PROGRAM_ELEMENTS];  // result mark of the program verification
  char ExecutedElements[PROGRAM_ELEMENTS][101];     // codes that are scored (PRF_XNAE01-20)
  char ElementTimes[PROGRAM_ELEMENTS][5];           // PRF_XTCE01-20
  int16_t ElementHalves[PROGRAM_ELEMENTS];          // PRF_E01HLF-E20HLF
  int16_t GoeMarks[PROGRAM_ELEMENTS][17];  // GOE codes per element and judge slot; GOE_EMPTY none
  int16_t ComponentMarks[PROGRAM_COMPONENTS]
                        [17];                // per component and judge slot; COMPONENT_EMPTY none
  int16_t JudgeDeductions[3][15];            // votes in hundredths; JUDGE_DEDUCTION_EMPTY none
  int16_t BonusPoints;                       // PRF_BONUSP
  int16_t ElementBonuses[PROGRAM_ELEMENTS];  // PRF_E01BON-E20BON
  int16_t Deductions[DEDUCTION_SLOTS];       // PRF_DED01-17
  int16_t ElementDeductions[PROGRAM_ELEMENTS]
                           [12];               // D01-D10, the element's own deduction, their sum
  char SynchroElementFlags[PROGRAM_ELEMENTS];  // synchronized-skating marks; ClearLiveScores leaves
                                               // them
  char ElementInfos[PROGRAM_ELEMENTS][6];      // PRF_E01INF-E20INF
  char PerformanceStatus;                      // PRF_STAT; empty 'L'
  int16_t ElementReviews[PROGRAM_ELEMENTS];    // 1: marked for review by the technical panel
  int16_t ElementTransitions[PROGRAM_ELEMENTS];  // 1: the executed code holds "+TRANS"
  int16_t Calculated;          // 1 while the current performance's scores are final
  int16_t PanelLocked;         // PRF_LOCK of the current performance
  char SelectionLevel;         // outputs: 'E' event, 'C' category, 'S' segment
  int32_t CountdownStartTime;  // time of day in ms when the countdown began
  char TerminalPanelState;     // what the judges' terminals last showed of the panel
  int16_t JudgeTerminalStatus[17];
  int16_t JudgeTerminalValue[17];
};

}  // namespace skx::block
