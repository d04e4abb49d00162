/*
 * Fills two dialogs from the live score record and writes the operator's corrections back into it.
 * EditElementsProc fills the fields on opening, passes commands to EditElementsCommand and answers
 * colour requests for the code fields; ElementDeductionsProc handles the values of one element,
 * chosen through DeductionElement. Typed codes, times, halves and deductions reach the record when
 * ApplyEditElements runs, on OK or "Save + Check". Deleting, inserting the plan and the nested
 * deduction dialog change the record earlier, before this dialog is closed. Applying resets
 * Calculated, so that the performance is scored anew.
 */
#include "run/dialogs/edit_elements.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/block/competition_block.h"
#include "core/fields/number_fields.h"
#include "core/fields/text_fields.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "run/dialogs/element_edit_rules.h"
#include "run/dialogs/run_dialog_base.h"
#include "run/judges_link/performance_sync.h"
#include "run/marks/mark_counts.h"
#include "run/window/element_value.h"
#include "run/window/live_copy.h"
#include "run/window/neighbour_calls.h"
#include "scoring/calc/judges_line_rules.h"
#include "scoring/elements/element_names.h"

namespace skx::run {

// EditDeductionsOf sets this before it opens the nested dialog, whose procedure has no parameter
// for the element. Filling and applying both do nothing for a value outside the element range.
int32_t DeductionElement = 0;

namespace {

// Serves twice: as the typing limit of the code fields and as the cut when a code is saved.
constexpr int kCodeChars = 100;
constexpr int kInfoChars = 5;
constexpr int kFallsCode = 10;  // the falls in the discipline's deduction map
constexpr char kSingles = 'S';
constexpr char kSeniorLevel = 'S';
constexpr char kMirrorElements = 'E';
constexpr char kMirrorFinished = 'f';
constexpr int kRed[3] = {255, 0, 0};

// Edits made while the dialog fills itself are not the operator's.
bool gTracking = false;

block::LiveScoreRecord& Live() { return *block::Live; }

// The slot of the falls when the category counts them as falls, else -1.
int FallsSlot() {
  const store::CatRecord& category = *block::LoadedCategory;
  // Type and level must both match. The -1 equals no slot index, so FillEditElements then shows no
  // falls field and leaves every deduction open for typing.
  if (category.CAT_TYPE != kSingles || category.CAT_LEVEL != kSeniorLevel) return -1;
  return scoring::DeductionSlotForCode(category.CAT_TYPE, kFallsCode);
}

// The caption is the element's net correction in points, bonus minus deduction sum, from values
// kept in hundredths. A bonus of 50 with a sum of 120 gives (50 - 120) / 100 and shows "-0.70".
void ShowDedButton(ui::Window* dialog, int element) {
  const block::LiveScoreRecord& live = Live();
  char text[32];
  std::snprintf(
      text, sizeof text, "%3.2f",
      (live.ElementBonuses[element] - live.ElementDeductions[element][ELEMENT_DEDUCTION_SUM]) /
          100.0);
  ui::SetItemText(dialog, FIRST_DED_BUTTON + element, text);
}

// Rebuilds every field from the live record, so typed text that was not applied is replaced.
// Tracking is off meanwhile: change notices raised by the filling then neither mark elements as
// pending nor recompute a falls deduction.
void FillEditElements(ui::Window* dialog) {
  gTracking = false;
  const block::LiveScoreRecord& live = Live();
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  ui::SetItemText(dialog, COMPETITOR_FIELD, block::CurrentPerson->PCT_PSNAME);
  ui::SetItemText(dialog, PERFORMANCE_ID_FIELD, std::to_string(block::CurrentPerformance->PRF_ID));
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
    const char* code = live.ExecutedElements[i];
    ui::SetEditLimit(dialog, FIRST_CODE_FIELD + i, kCodeChars);
    ui::SetItemText(dialog, FIRST_CODE_FIELD + i, code);
    ui::SetItemText(dialog, FIRST_TIME_FIELD + i, live.ElementTimes[i]);
    // Name, info and half are shown only beside a code. What the record still holds for an element
    // without one stays hidden.
    const bool hasCode = code[0] != '\0';
    ui::SetItemText(dialog, FIRST_NAME_FIELD + i,
                    hasCode ? scoring::ElementLongName(category.CAT_TYPE, segment.SCP_TYPE, code,
                                                       segment.SCP_DANCE, 0)
                            : "");
    ui::SetItemText(dialog, FIRST_INFO_FIELD + i, hasCode ? live.ElementInfos[i] : "");
    // Only the stored half 2 checks the box; 0 (no code) and 1 (first half) both leave it clear.
    ui::CheckItem(dialog, FIRST_HALF_BOX + i, hasCode && live.ElementHalves[i] == 2 ? 1 : 0);
    ShowDedButton(dialog, i);
  }
  skx::SetHundredthsField(dialog, BONUS_FIELD, live.BonusPoints);
  const int fallsSlot = FallsSlot();
  for (int d = 0; d < DEDUCTION_SLOTS; ++d) {
    ui::SetItemText(dialog, FIRST_DEDUCTION_NAME + d, segment.SCP_DEDUnn[d]);
    skx::SetHundredthsField(dialog, FIRST_DEDUCTION_FIELD + d, live.Deductions[d]);
    const bool falls = d == fallsSlot;
    ui::ShowItem(dialog, FIRST_FALLS_FIELD + d, falls);
    // For falls the operator types the count, and ShowFallDeduction derives the points. Locking
    // the points field keeps the two from contradicting each other.
    ui::EnableItem(dialog, FIRST_DEDUCTION_FIELD + d, !falls);
    if (falls)
      ui::SetItemInt(dialog, FIRST_FALLS_FIELD + d,
                     scoring::FallsFromDeduction(live.Deductions[d]) / 100);
  }
  ui::CheckItem(dialog, READY_BOX, live.ElementsConfirmed ? 1 : 0);
  // Must come last: from here on a change in a code or falls field counts as the operator's.
  gTracking = true;
}

// Reads the boxes as they stand after the click, lets CascadeSecondHalf work on the array and
// writes back only the later ones. Checking box 3 checks box 4 and all after it; unchecking it
// writes the later boxes back as they were.
void CascadeFromBox(ui::Window* dialog, int element) {
  bool checked[PROGRAM_ELEMENTS];
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i)
    checked[i] = ui::IsItemChecked(dialog, FIRST_HALF_BOX + i) == 1;
  CascadeSecondHalf(checked, element);
  for (int i = element + 1; i < PROGRAM_ELEMENTS; ++i)
    ui::CheckItem(dialog, FIRST_HALF_BOX + i, checked[i] ? 1 : 0);
}

// An unreadable falls field counts as 0 falls. The points are negated into the positive hundredths
// that the deduction field holds: -2.0 points become 200. Rounding keeps a product just below a
// whole number from losing a hundredth.
void ShowFallDeduction(ui::Window* dialog, int slot) {
  bool ok = false;
  const int32_t falls = ui::GetItemInt(dialog, FIRST_FALLS_FIELD + slot, &ok);
  const double points = scoring::FallDeductionPoints(int16_t(ok ? falls : 0));
  skx::SetHundredthsFieldInt(dialog, FIRST_DEDUCTION_FIELD + slot,
                             int32_t(std::lround(points * -100.0)));
}

// The code of element i as the dialog saves it.
std::string SavedCode(ui::Window* dialog, int i, bool check) {
  std::string code = ui::GetItemText(dialog, FIRST_CODE_FIELD + i).substr(0, kCodeChars);
  // Plain OK saves the code as typed. An empty code has no short code to look up.
  if (!check || code.empty()) return code;
  const store::CatRecord& category = *block::LoadedCategory;
  const store::ScpRecord& segment = *block::CurrentSegment;
  return CheckedElementCode(code, scoring::ElementShortCode(category.CAT_TYPE, segment.SCP_TYPE,
                                                            code.c_str(), segment.SCP_DANCE));
}

// Stores one row of the dialog. Code, info and time go to both the live record and the performance
// row and must stay alike there; transition flag, deduction sum, confirmation and half are set in
// the live record only.
void ApplyElement(ui::Window* dialog, int i, bool check) {
  block::LiveScoreRecord& live = Live();
  store::PrfRecord& prf = *block::CurrentPerformance;
  const std::string code = SavedCode(dialog, i, check);
  live.ElementTransitions[i] = HasTransitionCode(code.c_str()) ? 1 : 0;
  CopyText(live.ExecutedElements[i], code.c_str());
  CopyText(prf.PRF_XNAEnn[i], code.c_str());
  // ElementDeductionSum is handed the live record, so the new code and transition flag are put
  // there first.
  live.ElementDeductions[i][ELEMENT_DEDUCTION_SUM] = int16_t(ElementDeductionSum(live, i));
  live.ElementConfirmations[i] = ElementConfirmationFor(code.c_str());
  const std::string info = ui::GetItemText(dialog, FIRST_INFO_FIELD + i).substr(0, kInfoChars);
  CopyText(live.ElementInfos[i], info.c_str());
  CopyText(prf.PRF_EnnINF[i], info.c_str());
  const std::string time = StoredTimeCode(ui::GetItemText(dialog, FIRST_TIME_FIELD + i));
  CopyText(live.ElementTimes[i], time.c_str());
  CopyText(prf.PRF_XTCEnn[i], time.c_str());
  // A box left checked beside an empty code is still stored as 0, because the code decides before
  // the box does.
  live.ElementHalves[i] =
      ElementHalfFor(code.c_str(), ui::IsItemChecked(dialog, FIRST_HALF_BOX + i) == 1);
}

// OK and "Save + Check"; false when the operator kept the scoring system's
// data.
bool ApplyEditElements(ui::Window* dialog, bool check) {
  RunState& run = Run();
  // The question comes before anything is written, so answering No leaves the record and the typed
  // fields untouched.
  if (run.RunMode == RUN_MODE_SCORING_SYSTEM && !run.RunQuiet &&
      !AskYesNo(dialog,
                "Saving data overwrites data of the scoring system. Do you want to continue?",
                "Edit Elements", ui::kBoxIconWarning))
    return false;
  // The quiet flag spares the operator the question for one save only; the next one asks again.
  run.RunQuiet = false;
  for (int i = 0; i < PROGRAM_ELEMENTS; ++i) ApplyElement(dialog, i, check);
  block::LiveScoreRecord& live = Live();
  // A negative bonus is stored as 0, whereas the sign of a deduction below is merely dropped:
  // -1.00 and 1.00 are both stored as 100.
  const int16_t bonus = skx::ReadHundredthsField(dialog, BONUS_FIELD, 0);
  live.BonusPoints = bonus < 0 ? 0 : bonus;
  for (int d = 0; d < DEDUCTION_SLOTS; ++d)
    live.Deductions[d] =
        int16_t(std::abs(skx::ReadHundredthsField(dialog, FIRST_DEDUCTION_FIELD + d, 0)));
  live.ElementsConfirmed = ui::IsItemChecked(dialog, READY_BOX) == 1 ? 1 : 0;
  live.Calculated = 0;
  // Answering No here only skips the sending. The changes are already stored, and the save still
  // counts as done.
  if (run.RunMode == RUN_MODE_SCORING_SYSTEM &&
      AskYesNo(dialog, "Send changes to scoring system?", "Edit Elements", ui::kBoxIconQuestion))
    SendElementUpdate(1);
  return true;
}

// The nested dialog writes to the live record itself, so its result is not needed. The caption is
// simply worked out again, and after Cancel it shows the same figure.
void EditDeductionsOf(ui::Window* dialog, int element) {
  DeductionElement = element;
  (void)RunNestedDialog(dialog, "RUNEVENT_ELMTS_DED", RunDialogOwner(), ElementDeductionsProc);
  ShowDedButton(dialog, element);
}

// The upper end is excluded: with first 4401 and count 20, the ids 4401 to 4420 match.
bool InRange(int id, int first, int count) { return id >= first && id < first + count; }

// Sorts out the rows of numbered controls first, turning an id into an element or slot index by
// subtracting the first id, then the single buttons. Returns 1 for a command it knows and 0 for
// the rest.
intptr_t EditElementsCommand(ui::Window* dialog, int id, int code) {
  if (InRange(id, FIRST_CODE_FIELD, PROGRAM_ELEMENTS)) {
    // Focus selects the whole code; leaving repaints its colour.
    if (code == ui::kEditSetFocus) ui::SelectEditText(dialog, id, 0, -1);
    // The redraw makes the field ask for its colour again, which brings ColourCodeField to the
    // finished code.
    if (code == ui::kEditKillFocus) ui::RedrawWindow(ui::GetItem(dialog, id));
    // The pending mark is set while typing, not on saving. Id 4403 marks element 2.
    if (code == ui::kEditChange && gTracking)
      Live().ElementUpdatePending[id - FIRST_CODE_FIELD] = 1;
    return 1;
  }
  if (InRange(id, FIRST_FALLS_FIELD, DEDUCTION_SLOTS)) {
    if (code == ui::kEditChange && gTracking) ShowFallDeduction(dialog, id - FIRST_FALLS_FIELD);
    return 1;
  }
  if (InRange(id, FIRST_HALF_BOX, PROGRAM_ELEMENTS)) {
    if (code == ui::kButtonClicked) CascadeFromBox(dialog, id - FIRST_HALF_BOX);
    return 1;
  }
  if (InRange(id, FIRST_DED_BUTTON, PROGRAM_ELEMENTS)) {
    EditDeductionsOf(dialog, id - FIRST_DED_BUTTON);
    return 1;
  }
  switch (id) {
    case DELETE_PERFORMANCE_DATA:
      if (AskYesNo(dialog,
                   "Delete all data of performance (performed elements and judges scores). Do "
                   "you want to continue?",
                   "Delete data", ui::kBoxIconWarning)) {
        ClearLiveScores(Live());
        // The performance is scored anew without them, also when the
        // dialog then ends with Cancel.
        Live().Calculated = 0;
        FillEditElements(dialog);
      }
      return 1;
    // Takes only codes and times from the plan. Infos, halves and deductions of the live record
    // stay as they are, and the refill shows them beside the new codes.
    case INSERT_PLANNED: {
      const store::PrfRecord& prf = *block::CurrentPerformance;
      for (int i = 0; i < PROGRAM_ELEMENTS; ++i) {
        CopyText(Live().ExecutedElements[i], prf.PRF_PNAEnn[i]);
        CopyText(Live().ElementTimes[i], prf.PRF_PTCEnn[i]);
      }
      FillEditElements(dialog);
      return 1;
    }
    case ui::kIdOk:
      // After a refused overwrite the dialog stays open, and no backup event is raised.
      if (ApplyEditElements(dialog, false)) {
        Neighbours().backupEvent(kMirrorElements);
        Neighbours().backupEvent(kMirrorFinished);
        ui::EndDialog(dialog, ui::kIdOk);
      }
      return 1;
    case SAVE_AND_CHECK_ELEMENTS:
      // The dialog stays open and is refilled from the record, so the operator sees the codes as
      // they were rewritten.
      if (ApplyEditElements(dialog, true)) FillEditElements(dialog);
      return 1;
    case ui::kIdCancel:
      ui::EndDialog(dialog, ui::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

// Gives a code field a red background when ElementValueMissing reports its code. The text is read
// from the field itself, so a code not saved yet is judged too. False leaves the request
// unchanged.
bool ColourCodeField(ui::ColorRequest* request) {
  if (!InRange(request->id, FIRST_CODE_FIELD, PROGRAM_ELEMENTS)) return false;
  const std::string code = ui::GetItemText(ui::GetParentWindow(request->control), request->id);
  if (!ElementValueMissing(*block::LoadedCategory, *block::CurrentSegment,
                           *block::CurrentPerformance, code.c_str()))
    return false;
  request->back = ui::Rgb(kRed[0], kRed[1], kRed[2]);
  request->setBack = true;
  return true;
}

// Element deduction dialog fields.
constexpr int kFirstShownValue = 4441;
// These ids belong to the element deduction dialog alone. In Edit Elements 4441 to 4444 and 4452
// are info fields, so the two sets must not be mixed.
constexpr int kDeductionSumField = 4452;
constexpr int kElementBonusField = 4461;

void FillElementDeductions(ui::Window* dialog) {
  const int e = DeductionElement;
  if (e < 0 || e >= PROGRAM_ELEMENTS) return;
  const block::LiveScoreRecord& live = Live();
  // The competitor field of this dialog shows the element's code, not a name.
  ui::SetItemText(dialog, COMPETITOR_FIELD, live.ExecutedElements[e]);
  for (int v = 0; v < SHOWN_ELEMENT_DEDUCTIONS; ++v)
    skx::SetHundredthsField(dialog, kFirstShownValue + v, live.ElementDeductions[e][v]);
  skx::SetHundredthsField(dialog, kDeductionSumField,
                          live.ElementDeductions[e][ELEMENT_DEDUCTION_SUM]);
  skx::SetHundredthsField(dialog, kElementBonusField, live.ElementBonuses[e]);
}

// Collects the shown values first and hands them over together, so the sum is counted once from
// the complete set.
void ApplyElementDeductions(ui::Window* dialog) {
  const int e = DeductionElement;
  if (e < 0 || e >= PROGRAM_ELEMENTS) return;
  block::LiveScoreRecord& live = Live();
  int16_t shown[SHOWN_ELEMENT_DEDUCTIONS];
  for (int v = 0; v < SHOWN_ELEMENT_DEDUCTIONS; ++v)
    shown[v] = skx::ReadHundredthsField(dialog, kFirstShownValue + v, 0);
  ApplyShownElementDeductions(live, e, shown);
  // The bonus keeps its sign, unlike the deductions, which are stored as absolute values.
  live.ElementBonuses[e] = skx::ReadHundredthsField(dialog, kElementBonusField, 0);
  live.Calculated = 0;
}

}  // namespace

intptr_t EditElementsProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case ui::kMsgInitDialog:
      FillEditElements(dialog);
      return 1;
    case ui::kMsgCommand:
      return EditElementsCommand(dialog, ui::CommandId(wParam), ui::CommandCode(wParam));
    case ui::kMsgCtlColor:
      // For this message lParam carries the address of the colour request, which the call fills
      // in.
      return ColourCodeField(reinterpret_cast<ui::ColorRequest*>(lParam)) ? 1 : 0;
    default:
      return 0;
  }
}

intptr_t ElementDeductionsProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  if (message == ui::kMsgInitDialog) {
    FillElementDeductions(dialog);
    return 1;
  }
  if (message != ui::kMsgCommand) return 0;
  const int id = ui::CommandId(wParam);
  // The values are read from the dialog's fields, so they are applied before the dialog is ended.
  if (id == ui::kIdOk) ApplyElementDeductions(dialog);
  return EndOnOkOrCancel(dialog, id) ? 1 : 0;
}

}  // namespace skx::run
