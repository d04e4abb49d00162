/*
 * Edits a team entry whose data lies in two tables: the name in the person row that PCT_ID points
 * to, the rest in the entry. Open reads both. Confirm writes the name to its table at once, puts
 * the other fields into the caller's record and sends a changed status through SetTeamEntryStatus.
 * That call uses BrowseCurrentId, so it must name the edited entry before the dialog runs.
 */
#include "setup/team_lists/team_entry_dialog.h"

#include "core/fields/combo_items.h"
#include "core/fields/shared_fillers.h"
#include "core/fields/text_fields.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/browse/browse_context.h"
#include "setup/team_lists/record_dialog.h"
#include "setup/teams/team_status.h"

namespace skx::setup {
namespace {

constexpr int kCodeId = 9116;
constexpr int kWorldRankId = 9114;
constexpr int kWorldPointsId = 9115;
constexpr int kEntryNumberId = 9117;
constexpr int kRankId = 9119;
constexpr int kIndexId = 9129;
constexpr int kTotalPointsId = 9120;
constexpr int kFirstPointsIds = 9121;   // "Cat 1" .. "Cat 8", first column
constexpr int kSecondPointsIds = 9132;  // second column
constexpr int kCategoryColumns = 8;
constexpr char kDefaultStatus = 'A';

void Open(ui::Window* dialog, store::CteRecord& entry) {
  store::PctRecord team{};
  // Without a readable person row the name field is left unfilled and the other fields are still
  // shown.
  if (store::PctAccess(entry.PCT_ID, store::ACCESS_READ, &team) == 0)
    ui::SetItemText(dialog, TEAM_ENTRY_NAME_ID, team.PCT_CNAME);
  ui::SetItemText(dialog, kCodeId, entry.CTE_NAT);
  FillParticipantStatusCombo(dialog, TEAM_ENTRY_STATUS_ID, 0);
  // The combo needs its items before one of them can be selected.
  SelectComboItem(dialog, TEAM_ENTRY_STATUS_ID, entry.CTE_STAT);
  ui::SetItemInt(dialog, kWorldRankId, entry.CTE_WRANK, false);
  ui::SetItemInt(dialog, kWorldPointsId, entry.CTE_WSPTS, false);
  ui::SetItemInt(dialog, kEntryNumberId, static_cast<uint16_t>(entry.CTE_ENTNUM), false);
  // Rank, index and all points are for display; Confirm does not read them back.
  ui::SetItemInt(dialog, kRankId, entry.CTE_TPLACE);
  ui::SetItemInt(dialog, kIndexId, entry.CTE_TINDEX);
  ui::SetItemInt(dialog, kTotalPointsId, entry.CTE_TPOINT);
  // Control ids run in step with the index: n = 0 fills 9121 and 9132, n = 7 fills 9128 and 9139.
  // The first run thus ends just before kIndexId, 9129.
  for (int n = 0; n < kCategoryColumns; ++n) {
    ui::SetItemInt(dialog, kFirstPointsIds + n, entry.CTE_POINTn[n]);
    ui::SetItemInt(dialog, kSecondPointsIds + n, entry.CTE_POIN2n[n]);
  }
}

void Confirm(ui::Window* dialog, store::CteRecord& entry) {
  ReadTextField(dialog, kCodeId, entry.CTE_NAT);
  entry.CTE_WRANK = static_cast<int32_t>(ReadUnsignedField(dialog, kWorldRankId));
  entry.CTE_WSPTS = static_cast<int32_t>(ReadUnsignedField(dialog, kWorldPointsId));
  entry.CTE_ENTNUM = static_cast<int16_t>(ReadUnsignedField(dialog, kEntryNumberId));
  // The person row is read again first, so that writing it changes the name and keeps its other
  // fields. If the read fails, nothing is written.
  store::PctRecord team{};
  if (store::PctAccess(entry.PCT_ID, store::ACCESS_READ, &team) == 0) {
    ReadTextField(dialog, TEAM_ENTRY_NAME_ID, team.PCT_CNAME);
    (void)store::PctAccess(entry.PCT_ID, store::ACCESS_WRITE, &team);
  }
  const char status =
      static_cast<char>(GetComboSelection(dialog, TEAM_ENTRY_STATUS_ID, kDefaultStatus));
  // Compared with the status the record came with; an unchanged one asks no question and starts no
  // status change.
  if (status != entry.CTE_STAT) {
    // The answer decides about the members only: the team gets the new status with No as well. No
    // is the default button.
    const bool members =
        ui::ShowMessageBox(dialog, "Apply status to all team member?", "Team Member",
                           ui::kBoxYesNo | ui::kBoxIconWarning | ui::kBoxDefault2) == ui::kIdYes;
    // The record takes the status too, so a later write of it does not bring the old one back.
    entry.CTE_STAT = status;
    SetTeamEntryStatus(BrowseCurrentId, status, members);
  }
  ui::EndDialog(dialog, ui::kIdOk);
}

constexpr RecordDialog<store::CteRecord> kForm{"CTE_EDIT", Open, Confirm, nullptr};

}  // namespace

int EditTeamEntry(store::CteRecord* entry) {
  return RunRecordDialog("CTE_DLG", TeamEntryDialogProc, entry);
}

intptr_t TeamEntryDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                             intptr_t lParam) {
  return RecordDialogMessage(kForm, dialog, message, wParam, lParam);
}

}  // namespace skx::setup
