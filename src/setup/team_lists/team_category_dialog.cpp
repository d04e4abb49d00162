/*
 * Edits the position that one category of a team competition takes on the standing report.
 * EditTeamCategory passes the record to the shared record dialog, whose messages come back through
 * TeamCategoryDialogProc and kForm to Open and Confirm. The record is written in Confirm alone,
 * after the range check, so a refused entry leaves the old position in place.
 */
#include "setup/team_lists/team_category_dialog.h"

#include <cstdio>

#include "core/fields/text_fields.h"
#include "core/store/records.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/names/category_name.h"
#include "setup/team_lists/record_dialog.h"
#include "setup/team_lists/team_list_commands.h"

namespace skx::setup {
namespace {

constexpr int kCategoryNameId = 2032;

void Open(ui::Window* dialog, store::TccRecord& link) {
  ui::SetItemText(dialog, kCategoryNameId, CategoryNameById(link.CAT_ID));
  ui::SetItemInt(dialog, TEAM_CATEGORY_POSITION_ID, link.TCC_NWTEC, false);
}

// Positions 1 and 8 are accepted, 0 and 9 refused. A refusal returns before EndDialog, so the
// dialog stays open with the record's position back in the field.
void Confirm(ui::Window* dialog, store::TccRecord& link) {
  const unsigned position = ReadUnsignedField(dialog, TEAM_CATEGORY_POSITION_ID);
  if (position < FIRST_TEAM_CATEGORY_POSITION || position > LAST_TEAM_CATEGORY_POSITION) {
    char text[64];
    std::snprintf(text, sizeof text, "The position number is out of range (1 - %d).",
                  LAST_TEAM_CATEGORY_POSITION);
    ui::ShowMessageBox(dialog, text, "Parameter", ui::kBoxOk | ui::kBoxIconError);
    ui::SetItemInt(dialog, TEAM_CATEGORY_POSITION_ID, link.TCC_NWTEC, false);
    ui::SetFocusItem(dialog, TEAM_CATEGORY_POSITION_ID);
    return;
  }
  // The narrowing loses nothing, as only 1 to 8 get this far.
  link.TCC_NWTEC = static_cast<int16_t>(position);
  ui::EndDialog(dialog, ui::kIdOk);
}

constexpr RecordDialog<store::TccRecord> kForm{"TCC_EDIT", Open, Confirm, nullptr};

}  // namespace

int EditTeamCategory(store::TccRecord* link) {
  return RunRecordDialog("TCC_DLG", TeamCategoryDialogProc, link);
}

intptr_t TeamCategoryDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                intptr_t lParam) {
  return RecordDialogMessage(kForm, dialog, message, wParam, lParam);
}

}  // namespace skx::setup
