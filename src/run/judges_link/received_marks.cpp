// The judges' commands of received lines: G, M, KJ, K, F and L.
#include <cctype>

#include "core/block/competition_block.h"
#include "core/util/code_tables.h"
#include "run/judges_link/judge_maps.h"
#include "run/judges_link/line_fields.h"
#include "run/judges_link/line_text.h"
#include "run/judges_link/link_output.h"
#include "run/judges_link/link_settings.h"
#include "run/judges_link/received_commands.h"
#include "run/judges_link/received_lines.h"
#include "run/judges_link/single_lines.h"
#include "run/judges_link/split_judges.h"
#include "run/judges_link/state_lines.h"
#include "scoring/calc/judges_line_rules.h"

namespace skx::run {

namespace {

constexpr int kBonusCode = 99;
constexpr int kPointsCode = 25;

block::LiveScoreRecord& Live() { return *block::Live; }

// A line too short to have the character counts as "not one", so a missing digit switches off.
bool DigitIsOne(const std::string& line, size_t pos) {
  return pos < line.size() && line[pos] == '1';
}

// Answers only when a confirmation was really there, so repeated changes do not send "F200" again
// and again.
void TakeBackTechnicalPanel(int live) {
  if (Live().ElementsConfirmed != 1) return;
  Live().ElementsConfirmed = 0;
  ReplyIRJudge("F200", live, 0, "SendIVR");
}

}  // namespace

// slot indexes the judge states unchecked, so callers must rule out negative slots first.
// GoeReceived is set even if there was no confirmation to withdraw.
void WithdrawConfirmation(int slot, int live) {
  block::JudgeState& state = Live().JudgeStates[slot];
  if (state.Confirmed == 1) {
    if (live == 1) SendJudgeFinished(slot, 0);
    state.Confirmed = 0;
  }
  state.GoeReceived = 1;
}

// "G0512-3" is grade -3 from position 5 for element 12, stored in row 11 under that judge's slot.
// Lines that fail a check get no echo.
void ReceiveGrade(const std::string& line, int live) {
  if (line.size() < 5) return;
  int position = 0;
  const int slot = JudgeField(line, 1, &position);
  const int e = ElementField(line, 3);
  // An unmapped judge (-1) passes here and is dropped only before the grade is stored.
  if (slot == -2 || e < 0) return;
  if (SplittingJudgesOn() && !SplitJudgeScoresGoe(position - 1)) return;
  if (IsJudgeFinished(slot)) return;
  const std::optional<float> grade = ValueField(line, 5, static_cast<float>(GOE_NONE));
  if (!grade) return LogValueNotANumber(line);
  // Tested before the cast, which cuts off decimals: 5.9 becomes 5, so the whole grades are -5 to
  // 5. Written as a negation, the test also turns away a NaN.
  if (!(*grade > -6.0f && *grade < 6.0f)) return;
  const int16_t code = GoeCode(static_cast<int16_t>(*grade));
  if (code == GOE_NONE || slot < 0) return;
  Live().GoeMarks[e][slot] = code;
  Echo(line, live);
  WithdrawConfirmation(slot, live);
}

// Unlike a grade, a mark that cannot be taken is still answered, with a zero or blank mark in
// place of the one sent.
void ReceiveComponentMark(const std::string& line, int live) {
  if (line.size() < 7) return;
  int position = 0;
  const int slot = JudgeField(line, 1, &position);
  const std::optional<int> number = NumberField(line, 3);
  if (slot == -2 || !number || *number < 1 || *number > PROGRAM_COMPONENTS) return;
  const int component = ComponentOfNumber(*number);
  if (IsJudgeFinished(slot)) return;
  if (SplittingJudgesOn()) {
    // A component number without a column in this segment gives a negative index, so the name is
    // read only for a valid one.
    const char* name = component >= 0 ? block::CurrentSegment->SCP_CRSHnn[component] : "";
    if (!SplitJudgeScoresComponent(position - 1, name)) return;
  }
  // A mark that is not a number is no valid mark: it is answered as one.
  const std::optional<float> value = ValueField(line, 5, -9.0f);
  if (!value) LogValueNotANumber(line);
  const int16_t mark = value ? ComponentMarkFromValue(*value) : block::COMPONENT_EMPTY;
  // Both values are array indexes below, so nothing is written unless both are valid.
  const bool mapped = slot >= 0 && component >= 0;
  if (scoring::IsValidComponentMark(mark) && mapped) {
    Live().ComponentMarks[component][slot] = mark;
    Echo(line, live);
  } else {
    // An invalid mark also erases the one stored before; the old mark does not stay in force.
    if (mapped) Live().ComponentMarks[component][slot] = block::COMPONENT_EMPTY;
    // The first five characters are the command, position and component number. For "M0302" the
    // answer is "M0302 0.0 " if the mark is 0, else the same head with five blanks.
    ReplyIRJudge(line.substr(0, 5) + (mark == 0 ? " 0.0 " : "     "), live, 0, "SentIVR");
  }
  // The judge's confirmation falls even when the mark was invalid or its component unmapped.
  if (slot >= 0) WithdrawConfirmation(slot, live);
}

// The position is at 2, the deduction code at 4 and the value from 6. The code is turned first
// into a deduction slot and then into a row of the votes; a code without either is ignored.
void ReceiveDeductionVote(const std::string& line, int live) {
  if (line.size() < 7) return;
  int position = 0;
  const int slot = JudgeField(line, 2, &position);
  const std::optional<int> code = NumberField(line, 4);
  if (slot == -2 || !code) return;
  if (IsJudgeFinished(slot)) return;
  const int deduction = scoring::DeductionSlotForCode(block::LoadedCategory->CAT_TYPE, *code);
  if (deduction < 0) return;
  const int m = scoring::MajorityDeductionIndex(deduction);
  if (m < 0) return;
  const std::optional<float> value = ValueField(line, 6, -99.0f);
  if (!value) return LogValueNotANumber(line);
  // -99 is let past the range check on purpose, as it stands for no value and not for a deduction.
  if (*value != -99.0f && !DeductionInRange(*value)) return LogValueOutOfRange(line, "deduction");
  const int16_t vote = DeductionVoteFromValue(*value);
  if (slot >= 0) {
    Live().JudgeDeductions[m][slot] = vote;
    Echo(line, live);
    WithdrawConfirmation(slot, live);
  } else {
    ReplyIRJudge(line.substr(0, 6) + (vote == 0 ? "0.0" : ""), live, 0, "SentIVR");
  }
}

void ReceiveDeduction(const std::string& line, int live) {
  if (line.size() < 3) return;
  const std::optional<int> code = NumberField(line, 1);
  if (!code) return;
  const std::optional<float> field = ValueField(line, 3, 0.0f);
  if (!field) return LogValueNotANumber(line);
  float value = *field;
  // The bonus is no deduction and has its own field, so it is finished before the slot is looked
  // at. It withdraws no confirmation.
  if (*code == kBonusCode) {
    if (!BonusInRange(value)) return LogValueOutOfRange(line, "bonus");
    Live().BonusPoints = BonusFromValue(value);
    Echo(line, live);
    return;
  }
  const int slot = scoring::DeductionSlotForCode(block::LoadedCategory->CAT_TYPE, *code);
  // Here the line carries a number of falls, not points: the two digits from 4 are the count, 0 if
  // unreadable. The points worked out from it replace the value read above.
  if (*code == FALLS_DEDUCTION_CODE && CarriesFalls()) {
    const int falls = NumberField(line, 4).value_or(0);
    if (falls < 0) return LogValueOutOfRange(line, "falls");
    value = static_cast<float>(scoring::FallDeductionPoints(static_cast<int16_t>(falls)));
    if (!DeductionInRange(value)) return LogValueOutOfRange(line, "falls");
  }
  // Checked before the slot is used as an index, both here and for SCP_DEEDnn below.
  if (slot < 0 || slot >= DEDUCTION_SLOTS) return;
  if (!DeductionInRange(value)) return LogValueOutOfRange(line, "deduction");
  Live().Deductions[slot] = DeductionFromValue(value);
  Echo(line, live);
  // A second line gives the points without decimals: a value of 2 is sent as "K252".
  if (*code == FALLS_DEDUCTION_CODE)
    ReplyIRJudge(LineText("K%2d%.0f", kPointsCode, static_cast<double>(value)), live, 0, "SendIVR");
  // The segment states for each deduction whose confirmation a change undoes: 'B' the technical
  // panel's, 'C' that of the referee's column. Other letters undo none.
  const char who = block::CurrentSegment->SCP_DEEDnn[slot];
  if (who == 'B') {
    TakeBackTechnicalPanel(live);
  } else if (who == 'C') {
    WithdrawConfirmation(REFEREE_COLUMN, live);
  }
}

// "F051" confirms for position 5, "F050" takes it back. The technical panel's position is handled
// first because it has no judge slot.
void ReceiveConfirmation(const std::string& line, int live) {
  const std::optional<int> position = NumberField(line, 1);
  if (!position) return;
  const bool on = DigitIsOne(line, 3);
  if (*position == TECHNICAL_PANEL_POSITION) {
    Live().ElementsConfirmed = on ? 1 : 0;
    Echo(line, live);
    return;
  }
  const int slot = JudgeSlotOfPosition(*position);
  // A locked judge's line is dropped, so neither a new confirmation nor a withdrawal gets through
  // once the lock is set.
  if (slot < 0 || IsJudgeFinished(slot)) return;
  block::JudgeState& state = Live().JudgeStates[slot];
  state.Confirmed = on ? 1 : 0;
  Echo(line, live);
  // An open help request ends with either kind of line, confirming or withdrawing.
  if (state.MarksPending == 1) {
    if (live == 1) SendHelpRequest(slot, 0);
    state.MarksPending = 0;
  }
  // IsJudgeComplete takes the position counted from 0, not the slot.
  if (LinkSettings.lockJudgeWhenScoresConfirmed == 1 && state.Confirmed == 1 &&
      IsJudgeComplete(*position - 1)) {
    // From here on IsJudgeFinished holds for the slot, and the judge's grades, component marks,
    // votes and confirmations are ignored.
    state.Locked = 1;
    if (live == 1) SendJudgeMessage(slot, "Judges panel is locked.");
  }
}

void ReceiveHelpRequest(const std::string& line, int live) {
  if (line.size() < 3) return;
  int position = 0;
  const int slot = JudgeField(line, 1, &position);
  // Unmapped and out-of-range positions are both negative and both ignored. The lock is not
  // tested, so a locked judge can still ask for help.
  if (slot < 0) return;
  Live().JudgeStates[slot].MarksPending = DigitIsOne(line, 3) ? 1 : 0;
  Echo(line, live);
}

}  // namespace skx::run
