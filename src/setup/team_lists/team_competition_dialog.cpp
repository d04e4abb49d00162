/*
 * Shows a team competition in a dialog and copies the fields back on OK. EditTeamCompetition
 * starts the shared record dialog, which calls Open, Confirm and CriteriaChanged through kForm.
 * Open also forgets the team chosen before. The criteria combo governs whether the number of
 * qualified teams can be edited, both at opening and after each new choice.
 */
#include "setup/team_lists/team_competition_dialog.h"

#include "core/block/competition_block.h"
#include "core/fields/combo_items.h"
#include "core/fields/text_fields.h"
#include "core/store/records.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/browse/browse_context.h"
#include "setup/events/combo_tables.h"
#include "setup/team_lists/record_dialog.h"

namespace skx::setup {
namespace {

constexpr int kNameId = 1012;
constexpr int kTvNameId = 2033;
constexpr int kExternalId = 9110;
constexpr int kRegNoId = 9111;
constexpr int kTypeId = 2313;
constexpr int kStatusId = 2314;
constexpr int kMaxPointsId = 2034;
constexpr int kEntriesId = 2035;
constexpr int kParticipantsId = 2036;
constexpr char kDefaultLetter = 'A';
constexpr char kBestX = 'B';

constexpr ComboEntry kTypes[] = {
    {"Olympic Winter Games", 'A'}, {"Youth Olympic Winter Games", 'B'},
    {"Vantorcup 2010", 'C'},       {"Vantorcup 2012", 'D'},
    {"Vantorcup 2015", 'E'},
};
// The letters are what TEC_QCRIT stores; kBestX must stay equal to the letter of "Best X".
constexpr ComboEntry kCriteria[] = {{"None", 'A'}, {"Best X", 'B'}};

// Ties a number control to its record member. Open and Confirm walk the same table, so a count
// added there is both shown and stored.
struct NumberField {
  int id;
  int16_t store::TecRecord::*member;
};
const NumberField kNumbers[] = {
    {kMaxPointsId, &store::TecRecord::TEC_MAXPTS},
    {kEntriesId, &store::TecRecord::TEC_NENT},
    {kParticipantsId, &store::TecRecord::TEC_NPAR},
    {TEAM_COMPETITION_QUALIFIED_ID, &store::TecRecord::TEC_QNUM},
};

// The number of qualified teams only means something for "Best X".
void EnableQualifiedCount(ui::Window* dialog) {
  // Asks the combo and not the record, because a new choice reaches the record only in Confirm.
  ui::EnableItem(dialog, TEAM_COMPETITION_QUALIFIED_ID,
                 GetComboSelection(dialog, TEAM_COMPETITION_CRITERIA_ID, kDefaultLetter) == kBestX);
}

void Open(ui::Window* dialog, store::TecRecord& competition) {
  // The next choice of a team starts with none.
  BrowseTeamEntryId = BROWSE_NO_ROW;
  // The live block may be absent here, while the browse id above is reset in either case.
  if (block::Live != nullptr) block::Live->SelectedTeamEntryId = BROWSE_NO_ROW;
  ui::SetItemText(dialog, kNameId, competition.TEC_NAME);
  ui::SetItemText(dialog, kTvNameId, competition.TEC_TVNAME);
  ui::SetItemText(dialog, kExternalId, competition.TEC_EXTDT);
  ui::SetItemText(dialog, kRegNoId, competition.TEC_REGNO);
  FillComboEntries(dialog, kTypeId, kTypes, competition.TEC_TYPE);
  FillComboEntries(dialog, kStatusId, CATEGORY_STATUS_ENTRIES, competition.TEC_STAT);
  FillComboEntries(dialog, TEAM_COMPETITION_CRITERIA_ID, kCriteria, competition.TEC_QCRIT);
  // The 16-bit members are shown as unsigned: a stored -1 appears as 65535, and Confirm turns
  // 65535 back into -1.
  for (const NumberField& field : kNumbers)
    ui::SetItemInt(dialog, field.id, static_cast<uint16_t>(competition.*field.member), false);
  // Has to follow the filling of the criteria combo, whose selection it reads.
  EnableQualifiedCount(dialog);
}

// Copies every field without a range check, then ends the dialog. The number of qualified teams is
// read under "None" as well, although its field is disabled then.
void Confirm(ui::Window* dialog, store::TecRecord& competition) {
  ReadTextField(dialog, kNameId, competition.TEC_NAME);
  ReadTextField(dialog, kTvNameId, competition.TEC_TVNAME);
  ReadTextField(dialog, kExternalId, competition.TEC_EXTDT);
  ReadTextField(dialog, kRegNoId, competition.TEC_REGNO);
  competition.TEC_TYPE = static_cast<char>(GetComboSelection(dialog, kTypeId, kDefaultLetter));
  competition.TEC_STAT = static_cast<char>(GetComboSelection(dialog, kStatusId, kDefaultLetter));
  competition.TEC_QCRIT =
      static_cast<char>(GetComboSelection(dialog, TEAM_COMPETITION_CRITERIA_ID, kDefaultLetter));
  for (const NumberField& field : kNumbers)
    competition.*field.member = static_cast<int16_t>(ReadUnsignedField(dialog, field.id));
  ui::EndDialog(dialog, ui::kIdOk);
}

// True means the message is dealt with. That holds for every notification of the criteria combo,
// but only a changed selection switches the count field; other controls get false.
bool CriteriaChanged(ui::Window* dialog, int id, int code) {
  if (id != TEAM_COMPETITION_CRITERIA_ID) return false;
  if (code == ui::kComboSelChange) EnableQualifiedCount(dialog);
  return true;
}

constexpr RecordDialog<store::TecRecord> kForm{"TEC_EDIT", Open, Confirm, CriteriaChanged};

}  // namespace

int EditTeamCompetition(store::TecRecord* competition) {
  return RunRecordDialog("TEC_DLG", TeamCompetitionDialogProc, competition);
}

intptr_t TeamCompetitionDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                   intptr_t lParam) {
  return RecordDialogMessage(kForm, dialog, message, wParam, lParam);
}

}  // namespace skx::setup
