/*
 * Edits a segment's component factors, deductions and special factors in a modal dialog. Opening
 * fills the controls from the caller's record and then shows both checksums. The controls are read
 * into that record on OK, while the checksum button reads them into a scratch record so that the
 * segment stays as it is. The defaults button works on the caller's record directly and then shows
 * it again. The dialog makes no store write of its own, so that remains with the caller.
 */
#include "setup/events_panels/segment_parameters_dialog.h"

#include <cstdint>
#include <memory>
#include <string>

#include "core/fields/number_fields.h"
#include "core/fields/shared_fillers.h"
#include "core/store/accessors.h"
#include "core/store/new_records.h"
#include "core/util/competition_counts.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window.h"
#include "setup/browse/browse_context.h"
#include "setup/events_panels/panel_fields.h"
#include "setup/fingerprints/element_checksum.h"
#include "setup/fingerprints/setup_checksum.h"
#include "setup/segment_setup/segment_setup.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

constexpr int kCaptionId = 2233;
// The component ids are laid out in tens: names from 4331, factors from 4341, and the general
// factor at 4351. An eleventh component would run into the next field.
constexpr int kComponentNameId = 4331;  // component n: base + n - 1
constexpr int kComponentShortId = 3057;
constexpr int kComponentFactorId = 4341;
constexpr int kGeneralFactorId = 4351;
// Deduction factors start at 9021 and the majority fields at 9038, which leaves room for seventeen
// deduction slots before the ids meet.
constexpr int kDeductionNameId = 9001;  // deduction n: base + n - 1
constexpr int kDeductionFactorId = 9021;
constexpr int kEnteredById = 9111;
constexpr int kValuesId = 9141;
constexpr int kMajorityId = 9038;
constexpr int kMajoritySlots = 3;
constexpr int kSecondHalfFactorId = 1001;
constexpr int kComboLiftFactorId = 1002;
constexpr int kSetupChecksumId = 3133;
constexpr int kElementChecksumId = 3134;
constexpr int kCalcChecksumButton = 4;
constexpr int kDefaultsButton = 3;
constexpr int kNameChars = 40;
constexpr int kShortChars = 20;
// The letters stored when a combo has no selection; they match the "none" entries of the two
// tables below.
constexpr char kNoEntry = 'A';
constexpr char kNoValues = '0';
constexpr const char* kCheckCaption = "Segment parameter";

constexpr LetterChoice kEnteredBy[] = {
    {"none", 'A'}, {"Techn Panel", 'B'}, {"Referee", 'C'}, {"Majority", 'D'}, {"Automatic", 'E'}};
// The letter is what the record keeps, and the order here is only the order in the list. Entries
// may be moved, but a changed letter would give segments already stored another scale.
constexpr LetterChoice kValueScales[] = {
    {"none", '0'},
    {"0 Dec Inc (-1 per step)", 'A'},
    {"0 Dec Inc (-0.5 per step)", 'N'},
    {"0 -0.5", 'Q'},
    {"0 -0.5 -1 -1.5", 'P'},
    {"0 -0.5 -1 -1.5 -2", 'J'},
    {"0 -1", 'B'},
    {"0 -1 -2", 'H'},
    {"0 -1 -2 -3", 'G'},
    {"0 -1 -2 -3 -4 -5 -6", 'C'},
    {"0 -1 -2 -4 -6 -9 -12", 'L'},
    {"0 -1.5", 'K'},
    {"0 -1.5 -3", 'F'},
    {"0 -1.5 -3 -4.5 -6", 'I'},
    {"0 -2", 'E'},
    {"0 -2 -4 -6", 'D'},
    {"0 -2.5", 'O'},
    {"0 -5", 'M'},
};

// State for one run of the dialog; the segment is the caller's record and is not owned.
struct ParameterSession {
  store::ScpRecord* segment = nullptr;
  char competitionType = ' ';
  bool ending = false;  // focus changes while the dialog ends check nothing
};

// The limit counts characters without the terminator, so the target needs one byte more: 41 for a
// limit of 40.
void ReadText(ui::Window* dialog, int id, char* target, int chars) {
  CopyText(target, static_cast<size_t>(chars) + 1, ui::GetItemText(dialog, id).c_str());
}

// Factors are whole numbers in the record, in tenths or hundredths depending on the field. A
// stored 15 means 1.5 in a tenths field, and a stored 150 means 1.50 in a hundredths field.
void ShowFields(ui::Window* dialog, const store::ScpRecord& s) {
  ui::SetItemText(dialog, kCaptionId, std::string(SelectionCaption) + " - " + s.SCP_NAME);
  for (int i = 0; i < PROGRAM_COMPONENTS; ++i) {
    ui::SetItemText(dialog, kComponentNameId + i, s.SCP_CRITnn[i]);
    ui::SetItemText(dialog, kComponentShortId + i, s.SCP_CRSHnn[i]);
    SetHundredthsField(dialog, kComponentFactorId + i, s.SCP_CRFRnn[i]);
  }
  SetTenthsField(dialog, kGeneralFactorId, s.SCP_CRFRGN);
  for (int i = 0; i < DEDUCTION_SLOTS; ++i) {
    ui::SetItemText(dialog, kDeductionNameId + i, s.SCP_DEDUnn[i]);
    SetHundredthsField(dialog, kDeductionFactorId + i, s.SCP_DEFRnn[i]);
    FillLetterCombo(dialog, kEnteredById + i, kEnteredBy, s.SCP_DEEDnn[i]);
    FillLetterCombo(dialog, kValuesId + i, kValueScales, s.SCP_DEVCnn[i]);
  }
  // Slots count from 0 in the record and from 1 on screen: a stored 2 shows as 3, and -1 for no
  // slot shows as 0. MajoritySlot turns this round.
  for (int i = 0; i < kMajoritySlots; ++i)
    ui::SetItemInt(dialog, kMajorityId + i, s.SCP_DEMJnn[i] + 1, false);
  SetTenthsField(dialog, kSecondHalfFactorId, s.SCP_ELFRH2);
  SetHundredthsField(dialog, kComboLiftFactorId, s.SCP_ELBVF2);
  ui::SetItemText(dialog, kSetupChecksumId, s.SCP_CHKSET);
  ui::SetItemText(dialog, kElementChecksumId, s.SCP_CHKELM);
}

// Takes the 1 off again, so 3 gives slot 2. A 0 or a number above DEDUCTION_SLOTS gives -1, which
// keeps any slot stored here a valid index into the deductions.
int16_t MajoritySlot(ui::Window* dialog, int id) {
  bool ok = false;
  const int32_t slot = ui::GetItemInt(dialog, id, &ok, false) - 1;
  return slot < 0 || slot >= DEDUCTION_SLOTS ? -1 : static_cast<int16_t>(slot);
}

// The fingerprints of the values on screen; the record keeps its own.
void CalcChecksums(ui::Window* dialog, const store::ScpRecord& segment) {
  auto scratch = std::make_unique<store::ScpRecord>();
  ReadSegmentParameterFields(dialog, *scratch);
  // ReadSegmentParameterFields does not set these four, so they come from the record; otherwise
  // the checksum would be taken over the scratch record's empty values.
  scratch->SCP_DANCE = segment.SCP_DANCE;
  scratch->SCP_FACTOR = segment.SCP_FACTOR;
  scratch->SCP_OFPT2H = segment.SCP_OFPT2H;
  scratch->SCP_WBG_ID = segment.SCP_WBG_ID;
  ui::SetItemText(dialog, kSetupChecksumId, SegmentSetupChecksum(*scratch));
  store::CatRecord category{};
  (void)store::CatAccess(BrowseCategoryId, store::ACCESS_READ, &category);
  // Takes the category's type and the segment's type and dance, none of which can be edited here,
  // so typing in the fields does not enter into it.
  ui::SetItemText(dialog, kElementChecksumId,
                  ElementValuesChecksum(category.CAT_TYPE, segment.SCP_TYPE, segment.SCP_DANCE));
}

void Open(ui::Window* dialog, ParameterSession& s) {
  // An international competition passes false here; its fields and checksums are still filled
  // below.
  EnableDialogControls(dialog, s.competitionType != INTERNATIONAL_COMPETITION);
  ShowFields(dialog, *s.segment);
  // Has to follow ShowFields, because it reads the controls. It also replaces the stored checksums
  // that ShowFields has just put up with calculated ones.
  CalcChecksums(dialog, *s.segment);
}

// Passes the caller's record itself to the setup, not a scratch copy, so this does not wait for
// OK.
void SetDefaults(ui::Window* dialog, ParameterSession& s) {
  store::CatRecord category{};
  (void)store::CatAccess(BrowseCategoryId, store::ACCESS_READ, &category);
  (void)ApplySegmentSetup(nullptr, s.competitionType, category, *s.segment, SEGMENT_SETUP_FILE,
                          true);
  // The controls must show the new values before the checksums are calculated, since CalcChecksums
  // reads them from the screen.
  ShowFields(dialog, *s.segment);
  CalcChecksums(dialog, *s.segment);
}

// A factor left with a value it cannot take shows the error, gets the
// record's value back and keeps the focus.
void CheckLeftField(ui::Window* dialog, int id, const store::ScpRecord& s) {
  // Three factors are checked, and an empty field counts as 0 through the default passed to the
  // reader. That is an error for the general and the combo lift factor, while the second half
  // factor is refused only below 0.
  const char* error = nullptr;
  if (id == kGeneralFactorId && ReadTenthsField(dialog, id, 0) == 0)
    error = "The general component factor is not valid.";
  else if (id == kSecondHalfFactorId && ReadTenthsField(dialog, id, 0) < 0)
    error = "The 2nd half factor is not valid.";
  else if (id == kComboLiftFactorId && ReadHundredthsField(dialog, id, 0) == 0)
    error = "The ice dance combo lift factor is not valid.";
  // Any other field leaving focus ends here without a message.
  if (!error) return;
  ui::ShowMessageBox(dialog, error, kCheckCaption, ui::kBoxOk | ui::kBoxIconError);
  if (id == kGeneralFactorId)
    SetTenthsField(dialog, id, s.SCP_CRFRGN);
  else if (id == kSecondHalfFactorId)
    SetTenthsField(dialog, id, s.SCP_ELFRH2);
  else
    SetHundredthsField(dialog, id, s.SCP_ELBVF2);
  // The focus is already leaving when the notification arrives, so it has to be set back
  // explicitly, after the message box has closed.
  ui::SetFocus(ui::GetItem(dialog, id));
}

intptr_t SegmentParameterDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                    ParameterSession& s) {
  if (message == ui::kMsgInitDialog) {
    Open(dialog, s);
    return 1;
  }
  if (message != ui::kMsgCommand) return 0;
  const int id = ui::CommandId(wParam);
  const int code = ui::CommandCode(wParam);
  // Tested before the switch because the notification carries the id of the field being left, not
  // that of a command. It counts as handled for every control.
  if (code == ui::kEditKillFocus) {
    if (!s.ending) CheckLeftField(dialog, id, *s.segment);
    return 1;
  }
  switch (id) {
    case kCalcChecksumButton:
      CalcChecksums(dialog, *s.segment);
      return 1;
    case kDefaultsButton:
      SetDefaults(dialog, s);
      return 1;
    case ui::kIdOk:
      // Set before EndDialog, since closing takes the focus from the current field; the
      // notification would otherwise start a check and could raise an error box over a closing
      // dialog.
      s.ending = true;
      ReadSegmentParameterFields(dialog, *s.segment);
      ui::EndDialog(dialog, ui::kIdOk);
      return 1;
    case ui::kIdCancel:
      s.ending = true;
      ui::EndDialog(dialog, ui::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

// Serves OK with the caller's record and CalcChecksums with a scratch one, so it must set nothing
// beyond what the controls hold. The two checksum fields are not read back.
void ReadSegmentParameterFields(ui::Window* dialog, store::ScpRecord& s) {
  for (int i = 0; i < PROGRAM_COMPONENTS; ++i) {
    ReadText(dialog, kComponentNameId + i, s.SCP_CRITnn[i], kNameChars);
    ReadText(dialog, kComponentShortId + i, s.SCP_CRSHnn[i], kShortChars);
    // The default is given in shown units: an empty field counts as 1.00, which is 100 in the
    // record.
    s.SCP_CRFRnn[i] = ReadHundredthsField(dialog, kComponentFactorId + i, 1);
  }
  for (int i = 0; i < DEDUCTION_SLOTS; ++i) {
    ReadText(dialog, kDeductionNameId + i, s.SCP_DEDUnn[i], kNameChars);
    s.SCP_DEFRnn[i] = ReadHundredthsField(dialog, kDeductionFactorId + i, 1);
    s.SCP_DEEDnn[i] = SelectedLetter(dialog, kEnteredById + i, kNoEntry);
    s.SCP_DEVCnn[i] = SelectedLetter(dialog, kValuesId + i, kNoValues);
  }
  for (int i = 0; i < kMajoritySlots; ++i) s.SCP_DEMJnn[i] = MajoritySlot(dialog, kMajorityId + i);
  // An empty factor field gives the factor a new segment has.
  const store::ScpRecord& fresh = store::NewScpRecord();
  // The stored numbers are divided because the readers expect their default in shown units: a
  // stored 15 tenths is passed as 1.5, and 150 hundredths as 1.50.
  s.SCP_CRFRGN = ReadTenthsField(dialog, kGeneralFactorId, fresh.SCP_CRFRGN / 10.0f);
  s.SCP_ELFRH2 = ReadTenthsField(dialog, kSecondHalfFactorId, fresh.SCP_ELFRH2 / 10.0f);
  s.SCP_ELBVF2 = ReadHundredthsField(dialog, kComboLiftFactorId, fresh.SCP_ELBVF2 / 100.0);
}

// Returns the id given to EndDialog. After OK the record holds the values from the screen.
int ShowSegmentParameterDialog(store::ScpRecord& segment, char competitionType) {
  ParameterSession session;
  session.segment = &segment;
  session.competitionType = competitionType;
  return static_cast<int>(ui::RunModalDialog(
      "SCP_PARAMETER", ShellMainWindow(),
      [&session](ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
        return SegmentParameterDialogProc(dialog, message, wParam, session);
      }));
}

}  // namespace skx::setup
