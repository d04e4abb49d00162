// SCP_JDG_DLG ("Judges for Segment"): the 22 seats of a segment's panel of
// officials with their nations and flags, the planned number of judges, the
// "Data" and "Transfer" menus, and the panel on the second screen.
#pragma once

#include <cstdint>

#include "core/store/records.h"
#include "platform/ui/messages.h"

namespace skx::setup {

// The records the dialog works on: the segment being edited (changed in
// place, written on OK), its category and its event (read again on OK).
// The browse ids BrowseCategoryId and BrowseCurrentId name the category
// whose segments "Copy to all segments" visits and the segment's own row.
struct JudgesPanelBuffers {
  store::ScpRecord* segment = nullptr;
  store::CatRecord* category = nullptr;
  store::EvtRecord* event = nullptr;
};

// Runs the dialog modally over the main window: 1 OK (the segment row is
// written), 2 Cancel, 0 closed by its close box. A panel changed by any
// command clears the segment's random judges' order and its performances'
// judges' order when the dialog ends, whatever ends it.
int ShowJudgesPanelDialog(const JudgesPanelBuffers& buffers);

}  // namespace skx::setup
