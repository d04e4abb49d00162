/*
 * Builds the short single messages to the judges' system and passes them through SendJudgesLine,
 * which adds the line end; only the state letters take the reply path instead, with the timing-log
 * flag. Messages to judges go through ToJudges, which turns slots into the positions the lines
 * carry. Two values outlive a call: the last running-time line, which suppresses repeats, and the
 * dance deduction latch, which must be cleared for each new competitor.
 */
#include "run/judges_link/single_lines.h"

#include "core/block/competition_block.h"
#include "core/util/competition_counts.h"
#include "run/judges_link/judge_maps.h"
#include "run/judges_link/line_text.h"
#include "run/judges_link/link_output.h"
#include "run/judges_link/link_settings.h"
#include "run/judges_link/timing_log.h"
#include "scoring/calc/judges_line_rules.h"

namespace skx::run {

namespace {

constexpr size_t kRunningTimeChars = 10;
constexpr int kDanceDeductionSlot = 5;
constexpr int kScoreValuesPerRow = 5;

std::string LastRunningTimeLine;
bool DanceDeductionLatch = false;

bool OneSlot(int slot) { return slot >= 0 && slot < JUDGE_SLOTS; }

// The line of each addressed slot that has a position; unconfirmedOnly
// leaves out, for all judges, those who confirmed.
template <typename MakeLine>
void ToJudges(int slot, bool unconfirmedOnly, MakeLine make) {
  // Tested here as well as in SendJudgesLine, so that no position is looked up and no text is
  // formatted without an open line.
  if (IRJudgeOpenLines == 0) return;
  // A single addressed judge gets the line even when confirmed; unconfirmedOnly has effect only in
  // the loop over all slots. A slot without a position gets nothing, as there is no number to
  // address it by.
  if (OneSlot(slot)) {
    const int position = JudgePositionOfSlot(slot);
    if (position > 0) SendJudgesLine(make(position));
    return;
  }
  for (int s = 0; s < JUDGE_SLOTS; ++s) {
    const int position = JudgePositionOfSlot(s);
    if (position <= 0) continue;
    if (unconfirmedOnly && block::Live->JudgeStates[s].Confirmed != 0) continue;
    SendJudgesLine(make(position));
  }
}

}  // namespace

void SendJudgesLine(const std::string& line) {
  if (IRJudgeOpenLines == 0) return;
  // An empty one-letter field of a record would end the text early.
  std::string text = line;
  // The line is handed on as a C string, so a zero byte from "%c" would cut off everything behind
  // it, the line end included. A blank keeps the columns in place.
  for (char& c : text)
    if (c == '\0') c = ' ';
  (void)SendIRJudgeLine((text + "\r\n").c_str(), IRJUDGE_ALL_LINES);
}

void SendJudgeFinished(int slot, int value) {
  ToJudges(slot, false, [value](int p) { return LineText("F%2.2d%1.1d", p, value); });
}

void SendHelpRequest(int slot, int value) {
  ToJudges(slot, false, [value](int p) { return LineText("L%2.2d%1.1d", p, value); });
}

void SendJudgeMessage(int slot, const char* text) {
  ToJudges(slot, true, [text](int p) { return LineText("YM%2.2d%s", p, text); });
}

void SendHurryUp(int slot) {
  ToJudges(slot, true, [](int p) { return LineText("YH%2.2d", p); });
}

void SendDeductionLine() {
  if (IRJudgeOpenLines == 0) return;
  const int16_t value = block::Live->Deductions[kDanceDeductionSlot];
  // Once a deduction has been above 0 the latch lets a later 0 through, so that a withdrawn
  // deduction is reported too. Before that, a 0 sends nothing.
  if (value > 0) DanceDeductionLatch = true;
  if (!DanceDeductionLatch) return;
  const int code =
      scoring::DeductionCodeForSlot(block::LoadedCategory->CAT_TYPE, kDanceDeductionSlot);
  // The value is in hundredths and goes out negated with one decimal: 100 gives "-1.0". It is
  // negated as an integer, so a withdrawn deduction reads "0.0" and not "-0.0".
  SendJudgesLine(LineText("K%2.2d%3.1f", code, -value / 100.0));
}

void ClearDanceDeductionLatch() { DanceDeductionLatch = false; }

void SendPanelOn() {
  if (IRJudgeOpenLines == 0) return;
  SendJudgesLine("HN");
  const char type = block::LoadedCategory->CAT_TYPE;
  const char segment = block::CurrentSegment->SCP_TYPE;
  // Stays null for a category or ice-dance segment type without a case; then "HN" is the only line
  // sent.
  const char* discipline = nullptr;
  if (type == 'S' || type == 'P') {
    discipline = "HS";
  } else if (type == 'D') {
    if (segment == 'C' || segment == 'D')
      discipline = "HC";
    else if (segment == 'O' || segment == 'S')
      discipline = "HG";
    else if (segment == 'F')
      discipline = "HF";
  } else if (type == 'T') {
    discipline = "HY";
  }
  if (discipline != nullptr) SendJudgesLine(discipline);
}

void SendPanelOff() { SendJudgesLine("HO"); }

void SendScoreLine() {
  if (IRJudgeOpenLines == 0) return;
  std::string line = "S";
  // The medians are in hundredths; each takes at least five characters with two decimals, so 725
  // becomes " 7.25".
  for (const auto& row : block::Live->ComponentMedians)
    for (int c = 0; c < kScoreValuesPerRow; ++c) line += LineText("%5.2f", row[c] / 100.0);
  SendJudgesLine(line);
  // Slot -1 addresses all judges with a position, and the value 0 takes back their finished state.
  SendJudgeFinished(-1, 0);
}

void SendRunningTimeLine(int cleared) {
  if (IRJudgeOpenLines == 0 || LinkSettings.sendRunningTime == 0) return;
  std::string line = cleared ? std::string("ZT") : "ZT" + std::string(block::Live->ClockText);
  // The cut leaves at most eight characters of clock text behind "ZT". It comes before the
  // comparison, so a change further right in the clock does not cause a new line.
  if (line.size() > kRunningTimeChars) line.resize(kRunningTimeChars);
  if (line == LastRunningTimeLine) return;
  LastRunningTimeLine = line;
  SendJudgesLine(line);
}

// After this the next running-time line is sent even if it equals the previous one.
void ForgetRunningTimeLine() { LastRunningTimeLine.clear(); }

bool SendStateCommand(char letter) {
  if (IRJudgeOpenLines == 0) return false;
  ReplyIRJudge(std::string("s") + letter, 1, TimingLogOn ? 1 : 0, "SendIVR");
  return true;
}

void SendClockRunning() { SendJudgesLine(LineText("QR%d", block::CurrentSegment->SCP_OFPT2H)); }

void SendClockStopped() { SendJudgesLine("QS"); }

void SendSecondHalfReached() { SendJudgesLine("QX"); }

}  // namespace skx::run
