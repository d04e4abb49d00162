// The category dialog CAT_DLG: names, level, gender, type, status, counts,
// the draw-group sizes of the last groups and a few flags. It edits the
// record in place; the categories list writes the row after OK. On OK the
// category's disqualification flag goes into all its segments, and a changed
// level, gender or type offers to reset the scoring setup of every segment of
// the category.
#pragma once

#include <cstdint>

namespace skx::store {
struct CatRecord;
struct EvtRecord;
}  // namespace skx::store
namespace skx::ui {
struct Window;
}

namespace skx::setup {

inline constexpr int CATEGORY_NAME_ID = 2032;
inline constexpr int CATEGORY_TV_NAME_ID = 2035;
inline constexpr int CATEGORY_LEVEL_ID = 2025;
inline constexpr int CATEGORY_GENDER_ID = 2026;
inline constexpr int CATEGORY_TYPE_ID = 2027;
inline constexpr int CATEGORY_STATUS_ID = 2033;
inline constexpr int CATEGORY_ANONYMOUS_ID = 3099;
inline constexpr int CATEGORY_SECRET_DRAW_ID = 3098;
inline constexpr int CATEGORY_DSQ_ID = 9199;
inline constexpr int CATEGORY_TEAM_COMPETITION_ID = 1012;
inline constexpr int CATEGORY_EXTERNAL_ID = 1011;
inline constexpr int CATEGORY_REGNO_ID = 3002;

// The record and the event it belongs to (for its competition type).
struct CategoryEdit {
  store::CatRecord* category;
  const store::EvtRecord* event;
};

// Runs CAT_DLG modally over the main window: 1 (OK) or 2 (Cancel, the
// record unchanged).
int EditCategory(store::CatRecord* category, const store::EvtRecord& event);

intptr_t CategoryDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                            intptr_t lParam);

}  // namespace skx::setup
