// The nations list (menu "Nations") and the code-conversion list (a routed
// command without a menu entry): every row in sort order, edited in NAT_DLG
// and CVM_DLG. Nations can all be deleted at once, the table then packed.
#pragma once

#include <cstdint>

namespace skx::setup {

// The end code of the list.
intptr_t BrowseNations();
intptr_t BrowseCodeConversions();

}  // namespace skx::setup
