#include "setup/team_lists/team_category_dialog.h"

#include <cstdio>

#include "core/store/records.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/fields/text_fields.h"
#include "setup/names/category_name.h"
#include "setup/shell_links/shell_links.h"
#include "setup/team_lists/team_list_commands.h"

namespace skx::setup {
namespace {

constexpr char kEditProperty[] = "TCC_EDIT";
constexpr int kCategoryNameId = 2032;

store::TccRecord* EditOf(ui::Window* dialog) {
  return reinterpret_cast<store::TccRecord*>(ui::GetProp(dialog, kEditProperty));
}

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
  link.TCC_NWTEC = static_cast<int16_t>(position);
  ui::EndDialog(dialog, ui::kIdOk);
}

}  // namespace

int EditTeamCategory(store::TccRecord* link) {
  return static_cast<int>(ui::RunModalDialog("TCC_DLG", ShellMainWindow(), TeamCategoryDialogProc,
                                             reinterpret_cast<intptr_t>(link)));
}

intptr_t TeamCategoryDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    ui::SetProp(dialog, kEditProperty, lParam);
    const auto* link = reinterpret_cast<store::TccRecord*>(lParam);
    ui::SetItemText(dialog, kCategoryNameId, CategoryNameById(link->CAT_ID));
    ui::SetItemInt(dialog, TEAM_CATEGORY_POSITION_ID, link->TCC_NWTEC, false);
    return 1;
  }
  store::TccRecord* link = EditOf(dialog);
  if (message != ui::kMsgCommand || link == nullptr) return 0;
  switch (ui::CommandId(wParam)) {
    case ui::kIdOk:
      Confirm(dialog, *link);
      return 1;
    case ui::kIdCancel:
      ui::EndDialog(dialog, ui::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

}  // namespace skx::setup
