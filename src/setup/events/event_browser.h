// The events list of the menu command "Events": every event in id order,
// new events with the defaults of an event being planned, the event dialog
// on the current one.
#pragma once

#include <cstdint>

namespace skx::store {
struct EvtRecord;
}

namespace skx::setup {

// The defaults of a new event, dated today.
void SetNewEventDefaults(store::EvtRecord& event);

// Opens the list with the loaded event as the current row; the end code of
// the list.
intptr_t BrowseEvents();

}  // namespace skx::setup
