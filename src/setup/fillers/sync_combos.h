// The event, category and segment choices of the database synchronisation
// dialog (DBSYNC); item data is always the row's id.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int SYNC_EVENT_COMBO_ID = 9146;
inline constexpr int SYNC_CATEGORY_COMBO_ID = 9147;
inline constexpr int SYNC_SEGMENT_COMBO_ID = 9148;

// Every event, newest first; the newest is selected and the dialog is told
// of it as of a choice of combo 9146, so it fills its categories. 1, or -1
// (empty combo) when the events cannot be listed.
int FillSyncEventCombo(ui::Window* dialog, int id);
// The categories of the event, in CAT_ID order. 1.
int FillSyncCategoryCombo(ui::Window* dialog, int id, int32_t eventId);
// The segments of the category, in the order of SCP's selected tag. 1.
int FillSyncSegmentCombo(ui::Window* dialog, int id, int32_t categoryId);

}  // namespace skx::setup
