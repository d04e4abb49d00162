/*
 * Edits one team member in a modal form. The caller's record goes to the shared record dialog, and
 * the dialog procedure answers its messages with kForm, which names the functions that fill the
 * fields and read them back. Both of these also bring the substitute flag in line with the status.
 */
#include "setup/team_lists/team_member_dialog.h"

#include "core/fields/combo_items.h"
#include "core/fields/shared_fillers.h"
#include "core/fields/text_fields.h"
#include "core/store/records.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/events/combo_tables.h"
#include "setup/names/person_lookups.h"
#include "setup/team_lists/record_dialog.h"

namespace skx::setup {
namespace {

constexpr int kNameId = 9120;
constexpr int kEntryNumberId = 9118;
constexpr int kSortOrderId = 9119;
// A category type for TEM_CATTYP; kSubstitute is the same letter but a status in TEM_STAT.
constexpr char kDefaultType = 'S';
constexpr char kDefaultStatus = 'A';
constexpr char kSubstitute = 'S';
constexpr char kActive = 'A';

void Open(ui::Window* dialog, store::TemRecord& member) {
  SetSubstituteFlag(member);
  ui::SetItemText(dialog, kNameId, PersonNameById(member.PCT_ID, PERSON_NAME_KIND_COMPLETE));
  FillComboEntries(dialog, TEAM_MEMBER_TYPE_ID, CATEGORY_TYPE_ENTRIES, member.TEM_CATTYP);
  FillParticipantStatusCombo(dialog, TEAM_MEMBER_STATUS_ID, 1);
  SelectComboItem(dialog, TEAM_MEMBER_STATUS_ID, member.TEM_STAT);
  // The field is a signed 16-bit number shown as unsigned: through the cast a stored -25536
  // appears as 40000.
  ui::SetItemInt(dialog, kEntryNumberId, static_cast<uint16_t>(member.TEM_ENTNUM), false);
  ui::SetItemInt(dialog, kSortOrderId, static_cast<uint16_t>(member.TEM_SORT), false);
}

void Confirm(ui::Window* dialog, store::TemRecord& member) {
  member.TEM_CATTYP =
      static_cast<char>(GetComboSelection(dialog, TEAM_MEMBER_TYPE_ID, kDefaultType));
  member.TEM_STAT =
      static_cast<char>(GetComboSelection(dialog, TEAM_MEMBER_STATUS_ID, kDefaultStatus));
  // The reverse of the cast in Open: 40000 typed is stored as -25536 and shown as 40000 again.
  member.TEM_ENTNUM = static_cast<int16_t>(ReadUnsignedField(dialog, kEntryNumberId));
  member.TEM_SORT = static_cast<int16_t>(ReadUnsignedField(dialog, kSortOrderId));
  // Has to follow the reading of TEM_STAT, from which the flag is derived.
  SetSubstituteFlag(member);
  ui::EndDialog(dialog, ui::kIdOk);
}

constexpr RecordDialog<store::TemRecord> kForm{"TEM_EDIT", Open, Confirm, nullptr};

}  // namespace

void SetSubstituteFlag(store::TemRecord& member) {
  if (member.TEM_STAT == kSubstitute) member.TEM_SUB = 1;
  if (member.TEM_STAT == kActive) member.TEM_SUB = 0;
}

int EditTeamMember(store::TemRecord* member) {
  return RunRecordDialog("TEM_DLG", TeamMemberDialogProc, member);
}

intptr_t TeamMemberDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                              intptr_t lParam) {
  return RecordDialogMessage(kForm, dialog, message, wParam, lParam);
}

}  // namespace skx::setup
