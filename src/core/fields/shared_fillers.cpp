/*
 * Fills combos with fixed codes, table entries or database rows, and switches groups of dialog
 * controls on and off. Each filler clears its combo first, so it can be called again when the
 * dialog's data changes, and stores the code or id as the item's data for later lookup. The
 * verification filler also walks a shared database table, moving that table's position.
 */
#include "core/fields/shared_fillers.h"

#include <memory>
#include <vector>

#include "core/fields/combo_items.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/code_tables.h"
#include "core/util/setup_lists.h"
#include "platform/ui/controls.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/window.h"
#include "platform/xbase/table.h"

namespace skx {

void FillParticipantStatusCombo(ui::Window* dialog, int id, int withSubstitute) {
  ResetCombo(dialog, id);
  for (char status : {'A', 'R', 'N', 'Q', 'W', 'D'})
    AddComboItem(dialog, id, ParticipantStatusText(status, 0), status);
  // Only the value 1 adds the substitute status; other nonzero values do not.
  if (withSubstitute == 1) AddComboItem(dialog, id, ParticipantStatusText('S', 0), 'S');
}

void FillCategoryLevelCombo(ui::Window* dialog, int id, char competitionType) {
  ResetCombo(dialog, id);
  for (const CategoryLevel& level : CategoryLevelTable) {
    if (level.name[0] == '\0') continue;
    if (competitionType == 'X' && IsFreeLevelId(level.letter)) continue;
    AddComboItem(dialog, id, level.name, level.letter);
  }
}

int FillVerificationGroupCombo(ui::Window* dialog, char categoryType, char segmentType) {
  ResetCombo(dialog, VERIFICATION_COMBO_ID);
  AddComboItem(dialog, VERIFICATION_COMBO_ID, "QEV rules", 1);
  AddComboItem(dialog, VERIFICATION_COMBO_ID, "No verification", 0);
  AddComboItem(dialog, VERIFICATION_COMBO_ID, "--------------------", -1);
  // The fixed entries are already in the combo here, so the dialog stays usable on -1. The null
  // test must come first, as SelectTag is given the table.
  if (store::WbgTable == nullptr || store::SelectTag(store::WbgTable, "WBG_ID") < 0) return -1;
  auto group = std::make_unique<store::WbgRecord>();
  // The walk follows the tag selected above, and neither the tag nor the position is put back
  // afterwards.
  for (store::WbgTable->Top(); !store::WbgTable->Eof(); store::WbgTable->Skip(1)) {
    store::WbgAccess(-1, store::ACCESS_READ, group.get());
    if (group->CAT_TYPE == categoryType && group->SCP_TYPE == segmentType)
      AddComboItem(dialog, VERIFICATION_COMBO_ID, group->WBG_NAME, group->WBG_ID);
  }
  return 0;
}

void EnableSegmentRuleControls(ui::Window* dialog, bool enable) {
  for (int id : {VERIFICATION_COMBO_ID, SECOND_HALF_FIELD_ID, PRIORITY_COMBO_ID})
    ui::EnableItem(dialog, id, enable);
}

void EnableDialogControls(ui::Window* dialog, bool enable) {
  std::vector<ui::Window*> controls = ui::DialogControls(dialog);
  // With 1001 at index 2 of five controls, the order is 3, 4, 0, 1, 2. Without a 1001, start stays
  // 0 and the first control comes last. An empty list skips the loop, so the remainder is never
  // taken by zero.
  size_t start = 0;
  for (size_t i = 0; i < controls.size(); ++i) {
    if (ui::GetItemId(controls[i]) == FIRST_PARAMETER_ID) start = i;
  }
  // From the control after 1001 round to 1001 itself, which comes last.
  for (size_t step = 1; step <= controls.size(); ++step)
    ui::EnableWindow(controls[(start + step) % controls.size()], enable);
  // The loop may just have disabled these two, so they must be enabled after it.
  ui::EnableItem(dialog, ui::kIdOk, true);
  ui::EnableItem(dialog, ui::kIdCancel, true);
}

// Each push needs its EndWaitCursor, on early returns too.
void BeginWaitCursor() { ui::PushWaitCursor(); }
void EndWaitCursor() { ui::PopWaitCursor(); }

}  // namespace skx
