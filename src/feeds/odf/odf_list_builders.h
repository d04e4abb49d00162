// The builders of the schedule, participant, team, ranking, medallist and
// configuration messages, registered with the message writer by number.
#pragma once

namespace skx::feeds {

// Registers them all; called once at start-up (and by tests).
void RegisterOdfListBuilders();

}  // namespace skx::feeds
