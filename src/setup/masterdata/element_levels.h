// The level details of a synchronized element (ELL rows, one text each):
// ELL_DLG lists them and stores the list on OK, ELL_DETAILS edits one text.
#pragma once

#include <cstdint>
#include <vector>

namespace skx::store {
struct ElmRecord;
}

namespace skx::setup {

inline constexpr int LEVEL_LIST_ID = 2318;
inline constexpr int LEVEL_DETAIL_CHARS = 50;

// Deletes the element's ELL rows (with their delete records), all of them
// when kept is null, else those whose ELL_ID is not in kept. 0, or -1 when
// the ELL table lacks its tag "ELL_ELM_ID" (nothing is deleted).
int DeleteElementLevels(int32_t elementId, const std::vector<int32_t>* kept);

// Runs ELL_DLG over the main window on the stored element: 1 (OK, the
// listed details stored) or 2 (Cancel, nothing stored).
intptr_t EditElementLevels(const store::ElmRecord& element);

}  // namespace skx::setup
