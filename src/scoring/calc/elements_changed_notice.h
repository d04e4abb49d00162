// The run window's elements-changed flag, raised after every technical score
// so that its element list is refreshed. The run window registers its
// function when it is built; until then a stand-in takes the call.
#pragma once

namespace skx::scoring {

// Null restores the stand-in.
void SetElementsChangedNotice(void (*notice)());

// Calls the registered function.
void MarkElementsChanged();

}  // namespace skx::scoring
