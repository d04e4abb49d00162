// One judge position's marks in a marks dialog: the fields they are shown
// in, how they are filled from the live record and how typed marks are
// stored into the live record and the current performance.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/block/live_score_record.h"
#include "core/store/records.h"
#include "platform/ui/messages.h"

namespace skx::run {

// The first field of each kind of one judge position; element i, component
// c and deduction m follow one by one. 0: the dialog has none of that kind.
struct JudgeFields {
  int goe = 0;
  int component = 0;
  int deduction = 0;
};

// The mark stored for a field's text: a GOE code, 9 when the text is no
// grade; a component mark read with the default -1.00, -9 when it is no valid
// mark.
int16_t GoeToStore(const char* text);
int16_t ComponentToStore(int16_t read);
// A judge's deduction vote as its field's text reads, stored as the same
// vote from the judges' line is: -99 (no vote) for blanks alone; else the
// points as a number field reads them, in hundredths without their sign -
// the line gives deductions as negative points and the dialog shows them
// positive, so "-1" and "1" are both the vote of 1.00. A text without a
// number reads as 0, which counts as no vote. Nothing for a number that is
// no vote the line could carry (scoring::IsJudgeVote).
std::optional<int16_t> DeductionToStore(const char* text);

// Texts of stored marks: empty for no mark.
void ShowComponentMark(ui::Window* dialog, int id, int16_t mark);
void ShowDeductionVote(ui::Window* dialog, int id, int16_t vote);

// The element codes (4401-4420), component names (4331-4340) and names of
// the majority deductions (4343-4345) of the segment.
void FillMarkCaptions(ui::Window* dialog, const block::LiveScoreRecord& live,
                      const store::ScpRecord& segment);

void FillJudgeMarks(ui::Window* dialog, const JudgeFields& fields, int judge,
                    const block::LiveScoreRecord& live);

// A field of the judge's that holds text which is neither empty nor a
// mark, and what the operator is told of it: whose mark it is and why it is
// none. id 0: every field holds a mark or is empty.
struct MarkFault {
  int id = 0;
  std::string message;
};
// The first such field among the enabled ones: elements, components, then
// deduction votes.
MarkFault FindMarkFault(ui::Window* dialog, const JudgeFields& fields, int judge,
                        const block::LiveScoreRecord& live, const store::ScpRecord& segment);

// Tells the operator of the fault in a warning box captioned as the dialog
// and puts the focus on its field, the text selected. False: no fault, the
// marks can be stored.
[[nodiscard]] bool RefuseMarkFault(ui::Window* dialog, const MarkFault& fault);

// Stores the judge's fields into the live record and the performance.
void ApplyJudgeMarks(ui::Window* dialog, const JudgeFields& fields, int judge,
                     block::LiveScoreRecord& live, store::PrfRecord& performance);

// The segment uses the component (its name is not empty).
bool ComponentUsed(const store::ScpRecord& segment, int component);
// The element was executed (it has a code).
bool ElementExecuted(const block::LiveScoreRecord& live, int element);

}  // namespace skx::run
