/*
 * Moves one judge's marks between the records and a block of dialog fields given by its first
 * control ids. FillJudgeMarks shows the marks, FindMarkFault looks for the first text that is no
 * mark, RefuseMarkFault reports it, and ApplyJudgeMarks writes the texts back to the live record
 * and the performance. The caller must run the check before storing, because storing turns an
 * unreadable grade or component into an empty mark without a word. Marks and votes are held in
 * hundredths, grades as codes.
 */
#include "run/marks_entry/marks_form.h"

#include <cmath>

#include "core/fields/number_fields.h"
#include "core/util/code_tables.h"
#include "core/util/competition_counts.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "run/marks_entry/mark_texts.h"
#include "scoring/calc/judges_line_rules.h"

namespace skx::run {

namespace {

constexpr int kFirstElementCode = 4401;
constexpr int kFirstComponentName = 4331;
constexpr int kFirstDeductionName = 4343;
constexpr int kMajorityDeductions = 3;
constexpr double kComponentDefault = -1.00;
// Far above any vote, far below what the hundredths' 32 bits hold.
constexpr double kMostVotePoints = 1e6;

}  // namespace

// Everything that is no grade, such as a blank, a lone sign or "7", becomes the empty mark.
int16_t GoeToStore(const char* text) {
  const int16_t code = GoeTextToCode(text);
  return IsGoeCode(code) ? code : block::GOE_EMPTY;
}

int16_t ComponentToStore(int16_t read) {
  return scoring::IsValidComponentMark(read) ? read : block::COMPONENT_EMPTY;
}

// There are three results: the empty value for a blank or a text TypedNumber does not take, a vote
// in hundredths, or nullopt for a number that is no vote. The sign is dropped, so "-1.5" is stored
// as 150.
std::optional<int16_t> DeductionToStore(const char* text) {
  double points = 0;
  if (IsBlankText(text) || !skx::TypedNumber(text, &points)) return block::JUDGE_DEDUCTION_EMPTY;
  // A number past what the hundredths' 32 bits hold, or one that is none
  // ("nan"), is no vote either.
  points = std::fabs(points);
  // Written as a negated "<=" because a comparison with NaN is false; a plain ">" would let NaN
  // through.
  if (!(points <= kMostVotePoints)) return std::nullopt;
  const int32_t vote = skx::TypedHundredths(points);
  if (!scoring::IsJudgeVote(vote)) return std::nullopt;
  return static_cast<int16_t>(vote);
}

void ShowComponentMark(ui::Window* dialog, int id, int16_t mark) {
  if (mark == block::COMPONENT_EMPTY) {
    ui::SetItemText(dialog, id, "");
  } else {
    skx::SetHundredthsField(dialog, id, mark);
  }
}

void ShowDeductionVote(ui::Window* dialog, int id, int16_t vote) {
  if (vote == block::JUDGE_DEDUCTION_EMPTY) {
    ui::SetItemText(dialog, id, "");
  } else {
    skx::SetHundredthsField(dialog, id, vote);
  }
}

// A name of blanks alone counts as unused.
bool ComponentUsed(const store::ScpRecord& segment, int component) {
  return segment.SCP_CRITnn[component][0] != '\0' && !IsBlankText(segment.SCP_CRITnn[component]);
}

bool ElementExecuted(const block::LiveScoreRecord& live, int element) {
  return !IsBlankText(live.ExecutedElements[element]);
}

namespace {

// The name of the segment's majority deduction m, empty when it has none.
const char* MajorityDeductionName(const store::ScpRecord& segment, int m) {
  // A slot outside the table, such as -1, means the segment has no such deduction; the range test
  // keeps it from indexing SCP_DEDUnn.
  const int slot = segment.SCP_DEMJnn[m];
  return slot >= 0 && slot < DEDUCTION_SLOTS ? segment.SCP_DEDUnn[slot] : "";
}

}  // namespace

void FillMarkCaptions(ui::Window* dialog, const block::LiveScoreRecord& live,
                      const store::ScpRecord& segment) {
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i)
    ui::SetItemText(dialog, kFirstElementCode + i, live.ExecutedElements[i]);
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    ui::SetItemText(dialog, kFirstComponentName + c, segment.SCP_CRITnn[c]);
  for (int m = 0; m < kMajorityDeductions; ++m)
    ui::SetItemText(dialog, kFirstDeductionName + m, MajorityDeductionName(segment, m));
}

void FillJudgeMarks(ui::Window* dialog, const JudgeFields& fields, int judge,
                    const block::LiveScoreRecord& live) {
  // A first id of 0 means the dialog has no such fields for this judge.
  if (fields.goe) {
    for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
      char text[GOE_TEXT_SIZE];
      GoeCodeToText(live.GoeMarks[i][judge], text);
      ui::SetItemText(dialog, fields.goe + i, text);
    }
  }
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    ShowComponentMark(dialog, fields.component + c, live.ComponentMarks[c][judge]);
  // Votes are handled for the judge slots only, so the component-only column past them is kept
  // out.
  if (fields.deduction && judge < JUDGE_SLOTS) {
    for (int m = 0; m < kMajorityDeductions; ++m)
      ShowDeductionVote(dialog, fields.deduction + m, live.JudgeDeductions[m][judge]);
  }
}

namespace {

std::string JudgeName(int judge) {
  return judge == REFEREE_COLUMN ? std::string("Referee")
                                 : "Judge No. " + std::to_string(judge + 1);
}

// A disabled field is passed over by the check, since the operator could not correct it.
bool Typable(ui::Window* dialog, int id) { return ui::IsWindowEnabled(ui::GetItem(dialog, id)); }

// A component text as it reads: blanks around it dropped, a comma for the
// point.
bool IsComponentMarkText(std::string text, int16_t read) {
  // For example " 7,25 " is cut to "7,25", and the comma step below then gives "7.25".
  const size_t first = text.find_first_not_of(' ');
  text =
      first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (const size_t comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  // The text and the value read from it must both pass: "7.30" is a number, but no step of 0.25.
  return IsNumberText(text.c_str()) && ComponentToStore(read) != block::COMPONENT_EMPTY;
}

}  // namespace

// Checks grades, then components, then votes, and stops at the first fault; an id of 0 in the
// result means none. Empty fields pass, since they stand for no mark.
MarkFault FindMarkFault(ui::Window* dialog, const JudgeFields& fields, int judge,
                        const block::LiveScoreRecord& live, const store::ScpRecord& segment) {
  MarkFault fault;
  for (int i = 0; fields.goe && i < PROGRAM_ELEMENTS; ++i) {
    const int id = fields.goe + i;
    const std::string text = ui::GetItemText(dialog, id);
    if (!Typable(dialog, id) || IsBlankText(text.c_str()) || IsGradeText(text.c_str())) continue;
    std::string element = "element " + std::to_string(i + 1);
    if (ElementExecuted(live, i)) element += std::string(" (") + live.ExecutedElements[i] + ")";
    fault.id = id;
    fault.message = JudgeName(judge) + ", " + element + ": \"" + text +
                    "\" is no grade of execution. A grade is a whole number from -5 to +5; "
                    "correct the field or empty it.";
    return fault;
  }
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
    const int id = fields.component + c;
    const std::string text = ui::GetItemText(dialog, id);
    if (!Typable(dialog, id) || IsBlankText(text.c_str()) ||
        IsComponentMarkText(text, skx::ReadHundredthsField(dialog, id, kComponentDefault)))
      continue;
    fault.id = id;
    fault.message = JudgeName(judge) + ", " + segment.SCP_CRITnn[c] + ": \"" + text +
                    "\" is no component mark. Marks go from 0.25 to 10.00 in steps of 0.25; "
                    "correct the field or empty it.";
    return fault;
  }
  for (int m = 0; fields.deduction && judge < JUDGE_SLOTS && m < kMajorityDeductions; ++m) {
    const int id = fields.deduction + m;
    const std::string text = ui::GetItemText(dialog, id);
    // The test asks whether there is a result, not whether it is above zero, so a vote of 0.00
    // passes.
    if (!Typable(dialog, id) || DeductionToStore(text.c_str())) continue;
    fault.id = id;
    fault.message = JudgeName(judge) + ", " + MajorityDeductionName(segment, m) + ": \"" + text +
                    "\" is no deduction vote. A vote goes from 0.00 to 99.99 points, other than "
                    "99.00, which the judges' system gives for no vote; correct the field or "
                    "empty it.";
    return fault;
  }
  return fault;
}

// Returns true when the caller must stop. The faulty text is left selected so that typing replaces
// it.
bool RefuseMarkFault(ui::Window* dialog, const MarkFault& fault) {
  if (fault.id == 0) return false;
  (void)ui::ShowMessageBox(dialog, fault.message, ui::GetWindowText(dialog),
                           ui::kBoxOk | ui::kBoxIconWarning);
  (void)ui::SetFocusItem(dialog, fault.id);
  ui::SelectEditText(dialog, fault.id, 0, -1);
  return true;
}

// Disabled fields are read as well, so each field must hold its stored mark beforehand.
void ApplyJudgeMarks(ui::Window* dialog, const JudgeFields& fields, int judge,
                     block::LiveScoreRecord& live, store::PrfRecord& performance) {
  if (fields.goe) {
    for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
      const int16_t code = GoeToStore(ui::GetItemText(dialog, fields.goe + i).c_str());
      live.GoeMarks[i][judge] = performance.PRF_EnnJnn[i][judge] = code;
    }
  }
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c) {
    const int16_t mark =
        ComponentToStore(skx::ReadHundredthsField(dialog, fields.component + c, kComponentDefault));
    live.ComponentMarks[c][judge] = performance.PRF_CnnJnn[c][judge] = mark;
  }
  if (fields.deduction && judge < JUDGE_SLOTS) {
    for (int m = 0; m < kMajorityDeductions; ++m) {
      const std::string text = ui::GetItemText(dialog, fields.deduction + m);
      // A field that holds no vote was refused before (FindMarkFault).
      const std::optional<int16_t> vote = DeductionToStore(text.c_str());
      // A disabled field can still get here, as FindMarkFault skips it; the old vote is then kept.
      if (!vote) continue;
      live.JudgeDeductions[m][judge] = performance.PRF_DnnJnn[m][judge] = *vote;
    }
  }
}

}  // namespace skx::run
