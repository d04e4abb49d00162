/*
 * Edits one segment together with its category. The SegmentEdit given to EditSegment is kept as a
 * window property, and the commands work directly on its records. The time data and parameter
 * buttons read the controls into the record before their dialogs run. Confirm reads the fields,
 * reads the category again and links the segment into it, offers defaults for a changed type and
 * takes the fingerprints last, so that they cover the final values.
 */
#include "setup/events/segment_dialog.h"

#include <string>
#include <vector>

#include "core/fields/combo_items.h"
#include "core/fields/number_fields.h"
#include "core/fields/shared_fillers.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/browse/browse_table.h"
#include "setup/events/segment_fields.h"
#include "setup/events/segment_links.h"
#include "setup/fingerprints/element_checksum.h"
#include "setup/fingerprints/setup_checksum.h"
#include "setup/schedule/record_lists.h"
#include "setup/segment_setup/segment_defaults.h"
#include "setup/segment_setup/segment_setup.h"
#include "setup/segment_setup/setup_template_hook.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

constexpr char kEditProperty[] = "SCP_EDIT";
// The type the segment had when the dialog opened: the type combo stores a
// new choice in the record at once, so OK compares with this one.
constexpr char kOpenedTypeProperty[] = "SCP_OPENED_TYPE";
constexpr char kDefaultType = 'F';

SegmentEdit* EditOf(ui::Window* dialog) {
  return reinterpret_cast<SegmentEdit*>(ui::GetProp(dialog, kEditProperty));
}

bool International(const SegmentEdit& edit) {
  return edit.event->EVT_CMPTYP == INTERNATIONAL_COMPETITION;
}

// The category as stored now: the buttons and other lists may have changed it.
void ReadCategory(SegmentEdit& edit) {
  (void)store::CatAccess(edit.category->CAT_ID, store::ACCESS_READ, edit.category);
}

void Open(ui::Window* dialog, SegmentEdit& edit) {
  ui::SetItemText(dialog, BROWSE_CAPTION_ID, SelectionCaption);
  // Read first, because the positions offered depend on which slots of the category are taken.
  ReadCategory(edit);
  ShowSegmentFields(dialog, edit);
  EnableSegmentRuleControls(dialog, !International(edit));
}

// Uses the setup values, the type and the dance, so it has to follow every change Confirm makes to
// them.
void RefreshFingerprints(const SegmentEdit& edit) {
  store::ScpRecord& segment = *edit.segment;
  CopyText(segment.SCP_CHKSET, SegmentSetupChecksum(segment));
  CopyText(segment.SCP_CHKELM,
           ElementValuesChecksum(edit.category->CAT_TYPE, segment.SCP_TYPE, segment.SCP_DANCE));
}

// A segment that changed its type in a position of the category gets the
// defaults of the new type; an international event always takes them.
void OfferTypeDefaults(ui::Window* dialog, SegmentEdit& edit) {
  store::ScpRecord& segment = *edit.segment;
  std::string text = std::string("The values of the parameter dialog in the segment\n\n") +
                     edit.category->CAT_NAME + " - " + segment.SCP_NAME +
                     "\n\n will be reset to their default values!";
  int answer = 0;
  if (International(edit)) {
    answer =
        ui::ShowMessageBox(dialog, text, "Set Default Values", ui::kBoxOk | ui::kBoxIconQuestion);
  } else {
    text += "\n\nDo you wish to continue anyway?";
    answer = ui::ShowMessageBox(dialog, text, "Set Default Values",
                                ui::kBoxYesNo | ui::kBoxIconQuestion);
  }
  // The first box answers with OK and the second with Yes, so either means go on; No leaves the
  // setup values as they are.
  if (answer != ui::kIdOk && answer != ui::kIdYes) return;
  SetSegmentDefaults(dialog, *edit.event, *edit.category, segment);
  (void)ApplySegmentSetup(dialog, edit.event->EVT_CMPTYP, *edit.category, segment,
                          SEGMENT_SETUP_FILE, true);
}

void Confirm(ui::Window* dialog, SegmentEdit& edit) {
  store::ScpRecord& segment = *edit.segment;
  const char openedType = static_cast<char>(ui::GetProp(dialog, kOpenedTypeProperty));
  // With 'F' at opening, a choice changed to another type and back to 'F' counts as unchanged. A
  // combo with nothing selected counts as 'F' too, the fallback ReadSegmentFields uses.
  const bool typeChanged =
      openedType != static_cast<char>(GetComboSelection(dialog, SEGMENT_TYPE_ID, kDefaultType));
  ReadSegmentFields(dialog, segment, true);
  // The category in memory may be older than its stored row, so it is read directly before linking
  // and writing; otherwise the write could undo links made elsewhere.
  ReadCategory(edit);
  // The category holds the short name as typed, even when the defaults below
  // give the segment another one.
  LinkSegment(*edit.category, segment.SCP_ID, segment.SCP_NWCAT, segment.SCP_SNAM);
  (void)store::CatAccess(edit.category->CAT_ID, store::ACCESS_WRITE, edit.category);
  // A segment at position 0 holds no slot and keeps its values. The short form has no position
  // combo, so its position reads as 0 and a new segment gets its defaults from SetUpNewSegment
  // instead.
  if (typeChanged && segment.SCP_NWCAT != 0) OfferTypeDefaults(dialog, edit);
  RefreshFingerprints(edit);
  ui::EndDialog(dialog, ui::kIdOk);
}

void ChangeType(ui::Window* dialog, store::ScpRecord& segment) {
  segment.SCP_TYPE = static_cast<char>(GetComboSelection(dialog, SEGMENT_TYPE_ID, ' '));
  // The short form has no dance combo, so only the type is stored there.
  if (ui::GetItem(dialog, SEGMENT_DANCE_NAME_ID) == nullptr) return;
  ShowDancesOfType(dialog, segment.SCP_TYPE);
  segment.SCP_NAMD[0] = '\0';
}

// Runs one of the dialogs of the buttons with this dialog disabled.
template <typename Run>
int WithDialogDisabled(ui::Window* dialog, Run run) {
  // The dialogs run over the main window, not over this one, so this one has to be disabled by
  // hand. It is enabled again before SetFocus, since a disabled window cannot take the focus.
  ui::EnableWindow(dialog, false);
  const int result = run();
  ui::EnableWindow(dialog, true);
  ui::SetFocus(dialog);
  return result;
}

void OpenTimeData(ui::Window* dialog, SegmentEdit& edit) {
  // RunSegmentTimeData writes the segment row, so the typed values have to be in the record first.
  ReadSegmentFields(dialog, *edit.segment, false);
  WithDialogDisabled(dialog, [&] { return RunSegmentTimeData(edit); });
}

void OpenParameters(ui::Window* dialog, SegmentEdit& edit) {
  // Without this read, Open below would put the older record values over what was typed. After any
  // end other than OK the controls are left alone.
  ReadSegmentFields(dialog, *edit.segment, false);
  const int result = WithDialogDisabled(dialog, [&] { return RunSegmentParameterDialog(edit); });
  if (result == ui::kIdOk) Open(dialog, edit);
}

void LoadSetup(ui::Window* dialog, SegmentEdit& edit) {
  ReadCategory(edit);
  const int applied =
      ApplySegmentSetup(dialog, edit.event->EVT_CMPTYP, *edit.category, *edit.segment, "", false);
  // Shown whatever the result, so the controls agree with the record; only a result of 1 is
  // reported as a change.
  Open(dialog, edit);
  ui::ShowMessageBox(
      dialog,
      applied == 1 ? "The segment parameter has been changed." : "No segment parameter changed.",
      "Set Segment Parameter", ui::kBoxOk | ui::kBoxIconWarning);
}

void SaveSetup(ui::Window* dialog, SegmentEdit& edit) {
  ReadSegmentFields(dialog, *edit.segment, false);
  ReadCategory(edit);
  (void)ExportSegmentSetup(dialog, *edit.category, *edit.segment);
}

// The category is disqualified after its final when this segment and another
// of the category say so.
void ChangeDisqualification(ui::Window* dialog, SegmentEdit& edit) {
  store::ScpRecord& segment = *edit.segment;
  segment.SCP_DSQAF = static_cast<int16_t>(ui::IsItemChecked(dialog, SEGMENT_DSQ_ID) == 1);
  // This segment's stored row may still hold the old flag, so its own state comes from the check
  // box and only the others from the list. With the box checked, one other flagged segment of the
  // category gives 1; unchecking the box gives 0. If the list cannot be read, no other counts and
  // the result is 0.
  bool other = false;
  std::vector<store::ScpRecord> segments;
  if (ListSegments(segments) == 0) {
    for (const store::ScpRecord& s : segments)
      other =
          other || (s.CAT_ID == segment.CAT_ID && s.SCP_ID != segment.SCP_ID && s.SCP_DSQAF == 1);
  }
  edit.category->CAT_DSQAF = static_cast<int16_t>(segment.SCP_DSQAF == 1 && other);
  (void)store::CatAccess(-1, store::ACCESS_WRITE, edit.category);
}

intptr_t Command(ui::Window* dialog, SegmentEdit& edit, int id, int code) {
  switch (id) {
    case SEGMENT_TYPE_ID:
      if (code == ui::kComboSelChange) ChangeType(dialog, *edit.segment);
      return 1;
    case SEGMENT_DANCE_NAME_ID:
      if (code == ui::kComboSelChange)
        SetCharField(dialog, SEGMENT_DANCE_LETTER_ID,
                     static_cast<char>(GetComboSelection(dialog, SEGMENT_DANCE_NAME_ID, ' ')));
      return 1;
    case SEGMENT_JUDGES_ID:
      WithDialogDisabled(dialog, [&] { return RunJudgesPanelDialog(edit); });
      return 1;
    case SEGMENT_TIME_DATA_ID:
      OpenTimeData(dialog, edit);
      return 1;
    case SEGMENT_PARAMETERS_ID:
      OpenParameters(dialog, edit);
      return 1;
    case SEGMENT_LOAD_SETUP_COMMAND:
      LoadSetup(dialog, edit);
      return 1;
    case SEGMENT_SAVE_SETUP_COMMAND:
      SaveSetup(dialog, edit);
      return 1;
    case SEGMENT_DSQ_ID:
      ChangeDisqualification(dialog, edit);
      return 1;
    case SEGMENT_MEDALS_ID:
      edit.segment->SCP_MED = static_cast<int16_t>(ui::IsItemChecked(dialog, id) == 1);
      return 1;
    case ui::kIdOk:
      Confirm(dialog, edit);
      return 1;
    case ui::kIdCancel:
      ui::EndDialog(dialog, ui::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

// The address of edit goes to the dialog procedure, which works because the modal run ends before
// this call returns. Each mode but 'N' opens the full dialog.
int EditSegment(SegmentEdit& edit) {
  const char* resource = edit.mode == 'N' ? "SCP_NEW_DLG" : "SCP_DLG";
  return static_cast<int>(ui::RunModalDialog(resource, ShellMainWindow(), SegmentDialogProc,
                                             reinterpret_cast<intptr_t>(&edit)));
}

intptr_t SegmentDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                           intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    ui::SetProp(dialog, kEditProperty, lParam);
    auto* edit = reinterpret_cast<SegmentEdit*>(lParam);
    ui::SetProp(dialog, kOpenedTypeProperty, edit->segment->SCP_TYPE);
    Open(dialog, *edit);
    return 1;
  }
  SegmentEdit* edit = EditOf(dialog);
  // Before the init message there is no record to work on, so such messages get 0.
  if (message != ui::kMsgCommand || edit == nullptr) return 0;
  return Command(dialog, *edit, ui::CommandId(wParam), ui::CommandCode(wParam));
}

}  // namespace skx::setup
