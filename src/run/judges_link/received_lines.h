// Applying a line of the judges' scoring system to the live record of the
// current performance, and answering it. Lines come from the judges'
// system's lines (live 1: answers are sent), from a replayed timing log and
// from the backup stream (live 0: nothing is answered, except the validity
// line of an element).
#pragma once

#include <string>
#include <vector>

namespace skx::ui {
struct Window;
}

namespace skx::run {

// The window's timers: the element re-evaluation after "V1" and the live
// feed's review action after "ZR".
inline constexpr int TIMER_ELEMENT_REEVALUATION = 21;
inline constexpr int TIMER_REVIEW_ACTION = 22;
inline constexpr int RECEIVED_TIMER_MS = 100;

// window owns the timers of "V1" and "ZR" (may be null: no timers then).
void DispatchIRJudgeLine(ui::Window* window, const std::string& line, int live);

// A line of the judges' system as the dispatcher takes it: a command it
// knows with that command's two-digit number fields, at most
// JUDGES_LINE_CHARS characters and no control character. Whether its
// values fit is the command's own check, so a line the dispatcher ignores
// for a value out of range still is one.
[[nodiscard]] bool IsJudgesLine(const std::string& line);

// What the backup reader replays: the line with the link's own window.
void ProcessBackupIRJudgeLine(const std::string& line, int live);
// The steps the link's window has on its timers ("V1", "ZR") are done now.
void FinishPendingLineSteps();

// On a backup instance, replays the primary's scoreboard step in the run
// window. 0 on a primary instance, else 1.
int ReplayBackupScoreboard(char letter);

// The judge slot 0-14 is locked.
bool IsJudgeFinished(int slot);

// In ice dance ('D'), a code beginning with "FSTW", "BSTW", "CCIST", "ACIST",
// "CSEST" or "ASEST" (any case) loses its first letter: true then.
bool StripDanceLeadLetter(std::string& code, char categoryType);

// After "V1": the entered codes become the executed ones and are verified,
// the update goes to the judges' system. An element whose code a replayed
// BackupOut file states (stated, by element; an empty text states none)
// ends with that code instead, marks and all, as the program held it when
// the file was written.
void ReevaluateElements(const std::vector<std::string>& stated = {});

// A BackupOut file's line of an element's code as the program held it:
// "XC", the element number and the code. To the judges' system's protocol it
// is an X line, which changes nothing.
inline constexpr const char* STATED_CODE_COMMAND = "XC";

// A replayed file's steps are done before the replay ends: the
// re-evaluation its "V1" lines started runs now, with the codes the file
// states, and so does a review action it started.
void FinishReplayedLines(const std::vector<std::string>& stated);

}  // namespace skx::run
