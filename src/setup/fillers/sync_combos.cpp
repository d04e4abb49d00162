/*
 * Fills three dependent combos, the lower two by scanning a whole table and keeping the rows that
 * carry the parent's id. Each function empties its combo first, so it can be called again whenever
 * the parent changes. The event combo ends by choosing an entry and notifying the dialog, whereas
 * the category and segment combos choose nothing and show a prompt.
 */
#include "setup/fillers/sync_combos.h"

#include <memory>
#include <vector>

#include "core/fields/combo_items.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "platform/ui/messages.h"
#include "platform/ui/messaging.h"
#include "platform/ui/window.h"
#include "platform/xbase/table.h"
#include "setup/schedule/record_lists.h"

namespace skx::setup {

int FillSyncEventCombo(ui::Window* dialog, int id) {
  ResetCombo(dialog, id);
  std::vector<store::EvtRecord> events;
  if (ListEvents(events) < 0) return -1;
  for (const store::EvtRecord& event : events)
    AddComboItem(dialog, id, event.EVT_NAME, event.EVT_ID);
  ui::SetWindowText(ui::GetItem(dialog, id), "Select Event...");
  if (!events.empty()) {
    // The prompt shows only while nothing is chosen: the newest event is.
    SelectComboItem(dialog, id, events.front().EVT_ID);
    // Sent after the selection is made, so that a handler reading the combo finds the new event.
    ui::SendCommand(dialog, SYNC_EVENT_COMBO_ID, ui::kComboSelChange, 0);
  }
  return 1;
}

int FillSyncCategoryCombo(ui::Window* dialog, int id, int32_t eventId) {
  ResetCombo(dialog, id);
  store::SelectTag(store::CatTable, "CAT_ID");
  auto category = std::make_unique<store::CatRecord>();
  for (store::CatTable->Top(); !store::CatTable->Eof(); store::CatTable->Skip(1)) {
    // The id -1 reads the record the table stands on, so nothing else may move the table during
    // the loop.
    store::CatAccess(-1, store::ACCESS_READ, category.get());
    if (category->EVT_ID == eventId) AddComboItem(dialog, id, category->CAT_NAME, category->CAT_ID);
  }
  ui::SetWindowText(ui::GetItem(dialog, id), "Select Category...");
  return 1;
}

int FillSyncSegmentCombo(ui::Window* dialog, int id, int32_t categoryId) {
  ResetCombo(dialog, id);
  auto segment = std::make_unique<store::ScpRecord>();
  for (store::ScpTable->Top(); !store::ScpTable->Eof(); store::ScpTable->Skip(1)) {
    store::ScpAccess(-1, store::ACCESS_READ, segment.get());
    if (segment->CAT_ID == categoryId) AddComboItem(dialog, id, segment->SCP_NAME, segment->SCP_ID);
  }
  ui::SetWindowText(ui::GetItem(dialog, id), "Select Segment...");
  // A category without segments also gives 1, with just the prompt in the combo.
  return 1;
}

}  // namespace skx::setup
