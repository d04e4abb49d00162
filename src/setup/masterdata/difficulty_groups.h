// The difficulty groups of synchronized skating (menu "Difficulty Groups"):
// the list of every group in sort order, with "Del. All", and the dialog
// DGR_DLG of one group. When the list closes the groups in memory are
// loaded again.
#pragma once

#include <cstdint>

namespace skx::store {
struct DgrRecord;
}

namespace skx::setup {

// 1 (OK, the record holds the fields) or 2 (Cancel).
intptr_t EditDifficultyGroup(store::DgrRecord* group);

// The end code of the list.
intptr_t BrowseDifficultyGroups();

}  // namespace skx::setup
