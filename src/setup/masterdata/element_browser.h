// The element list (menu "Elements"): the scale of values of one element
// group at a time, the group chosen in the list's combo and remembered for
// the program run. A deleted element takes its level details along; "Del.
// All" deletes the group's elements only. When the list closes, the element
// lists in memory and the element checksums of the segments are renewed.
#pragma once

#include <cstdint>

namespace skx::setup {

// The end code of the list.
intptr_t BrowseElements();

}  // namespace skx::setup
