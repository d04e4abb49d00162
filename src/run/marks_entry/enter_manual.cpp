/*
 * Edits the marks of twelve judges and the referee in one dialog. Control ids are worked out from
 * the position, so the shared form functions can fill, check and store one column at a time. OK
 * checks the columns up to the first fault, stores them all if there is none, then backs up the
 * event and closes. A further hidden column carries component marks from the record through the
 * dialog and back.
 */
#include "run/marks_entry/enter_manual.h"

#include <iterator>
#include <string>

#include "core/block/competition_block.h"
#include "core/util/competition_counts.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "run/marks_entry/marks_fields.h"
#include "run/marks_entry/marks_form.h"
#include "run/window/neighbour_calls.h"

namespace skx::run {

int ManualMarksReadOnly = 0;

namespace {

// Judges 1-12 and the referee; positions 12 and 13 are never shown.
constexpr int kPositions[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, REFEREE_COLUMN};
// The hidden sixteenth column holds component marks only.
constexpr int kComponentOnlyPosition = 15;
// Each position owns a consecutive block in each range: position 2 starts its votes at 8801 + 3 *
// 2 = 8807.
constexpr int kFirstGoe = 8005, kFirstComponent = 8501, kFirstDeduction = 8801;
constexpr int kDeductionFields = 3;
constexpr char kMirrorAllMarks = 'g';

JudgeFields FieldsOf(int position) {
  return {kFirstGoe + PROGRAM_ELEMENTS * position, kFirstComponent + PROGRAM_COMPONENTS * position,
          kFirstDeduction + kDeductionFields * position};
}

// An id of 0 tells the form functions that this column has no grade or deduction fields.
constexpr JudgeFields kComponentOnlyFields{0, kFirstComponent + PROGRAM_COMPONENTS * 15, 0};

bool Seated(int position) {
  // The referee's marks column and seat number are separate constants; other positions use the
  // same index for both.
  const int seat = position == REFEREE_COLUMN ? REFEREE_SEAT : position;
  return block::CurrentSegment->SCP_JIDnn[seat] > 0;
}

// Disables the fields of an empty seat and those of an element, component or deduction that is not
// in use. FindMarkFault skips disabled fields, but Apply still reads them.
void EnableFields(ui::Window* dialog, int position) {
  const JudgeFields f = FieldsOf(position);
  const bool seated = Seated(position);
  const store::ScpRecord& segment = *block::CurrentSegment;
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i)
    ui::EnableItem(dialog, f.goe + i, seated && ElementExecuted(*block::Live, i));
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    ui::EnableItem(dialog, f.component + c, seated && ComponentUsed(segment, c));
  for (int m = 0; m < kDeductionFields; ++m)
    ui::EnableItem(dialog, f.deduction + m, seated && segment.SCP_DEMJnn[m] >= 0);
}

void Init(ui::Window* dialog) {
  const block::LiveScoreRecord& live = *block::Live;
  FillMarkCaptions(dialog, live, *block::CurrentSegment);
  for (int position : kPositions) {
    const JudgeFields f = FieldsOf(position);
    for (int i = 0; i < PROGRAM_ELEMENTS; ++i)
      InstallMarkField(dialog, f.goe + i, MarkFieldKind::Goe);
    for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
      InstallMarkField(dialog, f.component + c, MarkFieldKind::Component);
    for (int m = 0; m < kDeductionFields; ++m)
      InstallMarkField(dialog, f.deduction + m, MarkFieldKind::Other);
    FillJudgeMarks(dialog, f, position, live);
    EnableFields(dialog, position);
  }
  // Apply reads these hidden fields back, so they must hold the stored marks or OK would overwrite
  // them with other values.
  FillJudgeMarks(dialog, kComponentOnlyFields, kComponentOnlyPosition, live);
  for (int c = 0; c < PROGRAM_COMPONENTS; ++c)
    ui::ShowItem(dialog, kComponentOnlyFields.component + c, false);
  // Marks reach the record only through OK, so disabling it is what makes the view read-only.
  ui::EnableItem(dialog, ui::kIdOk, ManualMarksReadOnly == 0);
}

void Apply(ui::Window* dialog) {
  block::LiveScoreRecord& live = *block::Live;
  for (int position : kPositions)
    ApplyJudgeMarks(dialog, FieldsOf(position), position, live, *block::CurrentPerformance);
  ApplyJudgeMarks(dialog, kComponentOnlyFields, kComponentOnlyPosition, live,
                  *block::CurrentPerformance);
  live.Calculated = 0;
}

// The first field of the columns the operator types in that holds no mark.
MarkFault FirstMarkFault(ui::Window* dialog) {
  for (int position : kPositions) {
    MarkFault fault =
        FindMarkFault(dialog, FieldsOf(position), position, *block::Live, *block::CurrentSegment);
    if (fault.id != 0) return fault;
  }
  return {};
}

// The position and kind of a marks field, for its colour.
bool Colour(ui::Window* dialog, ui::ColorRequest* request) {
  const int id = request->id;
  // The modulo drops the position from the offset: id 8005 + PROGRAM_ELEMENTS * 3 + 4 gives
  // element index 4.
  if (id >= kFirstGoe && id < kFirstComponent)
    return AnswerMarkFieldColour(dialog, request, MarkFieldKind::Goe,
                                 ElementExecuted(*block::Live, (id - kFirstGoe) % PROGRAM_ELEMENTS),
                                 true);
  if (id >= kFirstComponent && id < kFirstDeduction)
    return AnswerMarkFieldColour(
        dialog, request, MarkFieldKind::Component,
        ComponentUsed(*block::CurrentSegment, (id - kFirstComponent) % PROGRAM_COMPONENTS), true);
  return false;
}

}  // namespace

intptr_t EnterManualProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case ui::kMsgInitDialog:
      Init(dialog);
      return 1;
    case ui::kMsgCtlColor:
      return Colour(dialog, reinterpret_cast<ui::ColorRequest*>(lParam)) ? 1 : 0;
    case ui::kMsgCommand: {
      if (MarkFieldNotify(dialog, wParam)) return 1;
      const int id = ui::CommandId(wParam);
      if (id == ui::kIdOk) {
        // The columns are checked before the first is stored, so a fault leaves the record
        // untouched.
        if (RefuseMarkFault(dialog, FirstMarkFault(dialog))) return 1;
        Apply(dialog);
        // The backup comes after Apply, so the new marks are in the record by then.
        Neighbours().backupEvent(kMirrorAllMarks);
        ui::EndDialog(dialog, id);
        return 1;
      }
      if (id == ui::kIdCancel) {
        ui::EndDialog(dialog, id);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

intptr_t RunEnterManualDialog(ui::Window* owner, bool readOnly) {
  // Init reads the flag during the modal call, so it must be set first.
  ManualMarksReadOnly = readOnly ? 1 : 0;
  const intptr_t result = ui::RunModalDialog("RUNEVENT_ENTERMANUAL", owner, EnterManualProc);
  ManualMarksReadOnly = 0;
  return result;
}

}  // namespace skx::run
