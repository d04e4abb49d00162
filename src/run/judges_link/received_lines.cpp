/*
 * Takes the lines of the judges' system, tells valid ones by their shape and hands each to the
 * function for its first letter, which changes the live record and answers. Two kinds of line only
 * start a timer on the link's window, so their work runs later, once for a burst of lines. A
 * replay cannot wait for that: after its last line it has to call the finishing step, which runs
 * the outstanding work at once. The field readers here are shared by the command functions and
 * turn numbers counted from 1 into indexes.
 */
#include "run/judges_link/received_lines.h"

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"
#include "platform/ui/messaging.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"
#include "run/judges_link/judge_maps.h"
#include "run/judges_link/judges_lines.h"
#include "run/judges_link/line_assembler.h"
#include "run/judges_link/line_fields.h"
#include "run/judges_link/link_output.h"
#include "run/judges_link/performance_sync.h"
#include "run/judges_link/received_commands.h"
#include "run/judges_link/single_lines.h"
#include "run/marks/mark_counts.h"
#include "run/window/live_copy.h"
#include "run/window/run_commands.h"
#include "run/window/run_tick.h"
#include "scoring/verify/verify_program.h"

namespace skx::run {

namespace {

bool StartsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// Killing a running timer first restarts the wait, so several such lines in quick succession lead
// to one run after the last of them.
void StartTimer(ui::Window* window, int id) {
  if (window == nullptr) return;
  ui::KillTimer(window, id);
  ui::SetTimer(window, id, RECEIVED_TIMER_MS);
}

// The two-letter commands are tried first because they also begin with 'K'; what remains is read
// as a 'K' followed by a number.
void ReceiveDeductionFamily(const std::string& line, int live) {
  if (StartsWith(line, "KE"))
    ReceiveElementDeduction(line, live);
  else if (StartsWith(line, "KM"))
    ReceiveElementDeductionKind(line, live);
  else if (StartsWith(line, "KJ"))
    ReceiveDeductionVote(line, live);
  else
    ReceiveDeduction(line, live);
}

// A command and the number fields right after it; the first that a line
// begins with is its command (two-letter commands before the letter alone).
struct LineShape {
  const char* command;
  // Each field is two digits wide, and they follow one another without a gap.
  int numberFields;
  bool alone;  // the line is the command and nothing more
};

// The order matters: with "K" ahead of "KE", a "KE" line would match "K" and fail, as 'E' is no
// digit.
constexpr LineShape kLineShapes[] = {
    {"KE", 1, false}, {"KM", 1, false}, {"KJ", 2, false}, {"K", 1, false}, {"E", 1, false},
    {"e", 1, false},  {"I", 1, false},  {"R", 1, false},  {"G", 2, false}, {"M", 2, false},
    {"V1", 0, true},  {"Q", 1, false},  {"F", 1, false},  {"L", 1, false}, {"?", 0, false},
    {"s", 0, false},  {"Z", 0, false},  {"X", 0, false},
};

constexpr size_t kNumberFieldChars = 2;

}  // namespace

// The first matching shape decides, and no later one is tried. For "KJ0312" the fields start at 2
// and 4, so at least six characters are needed; what follows the number fields is left to the
// command.
bool IsJudgesLine(const std::string& line) {
  if (line.empty() || line.size() > JUDGES_LINE_CHARS) return false;
  for (const char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  for (const LineShape& shape : kLineShapes) {
    if (!StartsWith(line, shape.command)) continue;
    const size_t start = std::char_traits<char>::length(shape.command);
    if (shape.alone) return line.size() == start;
    for (int field = 0; field < shape.numberFields; ++field) {
      const size_t at = start + kNumberFieldChars * static_cast<size_t>(field);
      // The length is tested first, so that NumberField is asked only about a field that lies
      // wholly inside the line.
      if (line.size() < at + kNumberFieldChars || !NumberField(line, at)) return false;
    }
    return true;
  }
  return false;
}

// Digits "05" give index 4. A field that is no number, 00 or a number above PROGRAM_ELEMENTS gives
// -1.
int ElementField(const std::string& line, size_t pos) {
  const std::optional<int> n = NumberField(line, pos);
  return n && *n >= 1 && *n <= PROGRAM_ELEMENTS ? *n - 1 : -1;
}

// *position is written only for a number in range; after -2 it still holds what the caller put
// there.
int JudgeField(const std::string& line, size_t pos, int* position) {
  const std::optional<int> n = NumberField(line, pos);
  if (!n || *n < 1 || *n > JUDGE_POSITIONS) return -2;
  *position = *n;
  return JudgeSlotOfPosition(*n);
}

void Echo(const std::string& line, int live) { ReplyIRJudge(line, live, 0, "EchoIVR"); }

// The bounds come first, so callers may pass a negative slot from JudgeField; it counts as not
// finished.
bool IsJudgeFinished(int slot) {
  return slot >= 0 && slot < JUDGE_SLOTS && block::Live->JudgeStates[slot].Locked == 1;
}

// The prefixes are compared with an upper-case copy, but the letter is erased from the code
// itself, whose case stays: "fstw" becomes "stw".
bool StripDanceLeadLetter(std::string& code, char categoryType) {
  if (categoryType != 'D') return false;
  const std::string upper = os::UpperAscii(code);
  for (const char* prefix : {"FSTW", "BSTW", "CCIST", "ACIST", "CSEST", "ASEST"}) {
    if (StartsWith(upper, prefix)) {
      code.erase(0, 1);
      return true;
    }
  }
  return false;
}

void DispatchIRJudgeLine(ui::Window* window, const std::string& line, int live) {
  if (line.empty()) return;
  switch (line[0]) {
    case 'E':
      return ReceiveElement(line, live);
    case 'e':
      return ReceiveElementTime(line);
    case 'I':
      return ReceiveElementInfo(line, live);
    case 'R':
      return ReceiveElementReview(line, live);
    case 'G':
      return ReceiveGrade(line, live);
    case 'M':
      return ReceiveComponentMark(line, live);
    case 'K':
      return ReceiveDeductionFamily(line, live);
    case 'V':
      if (line == "V1") {
        // The echo goes out at once, while the re-evaluation waits for the timer. With a null
        // window there is only the echo.
        StartTimer(window, TIMER_ELEMENT_REEVALUATION);
        Echo(line, live);
      }
      return;
    case 'Q':
      return ReceiveFirstHalf(line);
    case 'F':
      return ReceiveConfirmation(line, live);
    case 'L':
      return ReceiveHelpRequest(line, live);
    case '?':
      if (line.size() > 1 && line[1] == 'R') {
        const std::optional<int> position = NumberField(line, 2);
        if (position) ResendToJudge(*position);
      }
      return;
    case 's':
      if (line.size() >= 2 && line[1] != '\0') (void)ReplayBackupScoreboard(line[1]);
      return;
    case 'Z':
      if (line.size() >= 2 && line[1] == 'R') {
        StartTimer(window, TIMER_REVIEW_ACTION);
        Echo(line, live);
      }
      return;
    case 'X':
      return Echo(line, live);
    default:
      return;
  }
}

void ProcessBackupIRJudgeLine(const std::string& line, int live) {
  DispatchIRJudgeLine(JudgeOutWindow, line, live);
}

// The timer messages are sent, not posted, so their handlers have run when this returns. A step is
// run only if its timer is set, and the re-evaluation comes before the review action.
void FinishPendingLineSteps() {
  ui::Window* window = JudgeOutWindow;
  if (window == nullptr) return;
  for (const int timer : {TIMER_ELEMENT_REEVALUATION, TIMER_REVIEW_ACTION})
    if (ui::HasTimer(window, timer)) (void)ui::SendMessage(window, ui::kMsgTimer, timer, 0);
}

int ReplayBackupScoreboard(char letter) {
  if (IsBackupInstance == 0) return 0;
  ui::Window* run = block::Live->RunWindowHandle;
  // The handle comes from the live record and may belong to a window already closed. The result is
  // 1 all the same, as it is for an unknown letter.
  if (run == nullptr || !ui::IsWindow(run)) return 1;
  const auto command = [run](int id) {
    ui::SendMessage(run, ui::kMsgCommand, ui::MakeCommandParam(id, 0), 0);
  };
  switch (letter) {
    case '1':
      // The run window handles one tick of its second timer before it gets the command for the
      // first score.
      ui::SendMessage(run, ui::kMsgTimer, TIMER_SECOND, 0);
      command(CMD_FIRST_SCORE);
      break;
    case 'N':
      command(CMD_NEXT);
      break;
    case 'Z':
      command(CMD_PREVIOUS);
      break;
    case 'k':
    case 'l':
      command(CMD_LOCK_PANEL);
      break;
    default:
      break;
  }
  return 1;
}

void FinishReplayedLines(const std::vector<std::string>& stated) {
  ui::Window* window = JudgeOutWindow;
  if (window != nullptr && ui::HasTimer(window, TIMER_ELEMENT_REEVALUATION)) {
    // Without this, FinishPendingLineSteps would find the timer still set and send its message
    // too, after the stated codes had been put in place.
    ui::KillTimer(window, TIMER_ELEMENT_REEVALUATION);
    ReevaluateElements(stated);
  }
  FinishPendingLineSteps();
}

// Works on all elements, not just the changed ones: copy and sum, verify, put back the stated
// codes, send, then derive the transitions.
void ReevaluateElements(const std::vector<std::string>& stated) {
  block::LiveScoreRecord& live = *block::Live;
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    CopyText(live.ExecutedElements[e], live.EnteredElements[e]);
    live.ElementDeductions[e][11] = static_cast<int16_t>(ElementDeductionSum(live, e));
  }
  // Old marks are stripped before the program is verified, so that they do not mix with those of
  // the new run.
  verify::StripVerificationMarks();
  verify::VerifyProgram();
  // A replayed file's codes as the program held them: a correction by hand
  // stays the operator's, without a verification it never had, and its info
  // mark stays as the file gave it, not one made anew from the code.
  std::vector<std::string> infos(stated.size());
  // stated may be empty or of another length than the program, so both limits are tested. The info
  // marks are saved here because they are put back after the update is sent.
  for (size_t e = 0; e < stated.size() && e < size_t(PROGRAM_ELEMENTS); ++e) {
    if (stated[e].empty()) continue;
    CopyText(live.ExecutedElements[e], stated[e].c_str());
    infos[e] = live.ElementInfos[e];
  }
  SendElementUpdate(0);
  for (size_t e = 0; e < infos.size() && e < size_t(PROGRAM_ELEMENTS); ++e)
    if (!stated[e].empty()) CopyText(live.ElementInfos[e], infos[e].c_str());
  // Done last, since the stated codes may have replaced executed ones and the flag has to match
  // the final code.
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e)
    live.ElementTransitions[e] = HasTransitionCode(live.ExecutedElements[e]) ? 1 : 0;
  if (block::LoadedCategory->CAT_TYPE == 'D') SendDeductionLine();
}

}  // namespace skx::run
