// The program-verification groups (menu "Customized Program Verification"):
// every group in id order with its category and segment type, edited in
// WBG_DLG, from which its rules are listed. New groups are numbered from 3
// (a segment's verification 0 is none and 1 the built-in rules); a deleted
// group takes its rules along.
#pragma once

#include <cstdint>

namespace skx::store {
struct WbgRecord;
}

namespace skx::setup {

// Runs WBG_DLG over the main window: 1 (OK) or 2 (Cancel). "Rules" stores
// the group at once and lists its rules; it is offered for a stored group
// only.
intptr_t EditVerificationGroup(store::WbgRecord* group);

// The end code of the list.
intptr_t BrowseVerificationGroups();

}  // namespace skx::setup
