// The list of an event's team competitions ("Team Competition").
#pragma once

#include <cstdint>

namespace skx::setup {

// Asks for the event, then lists its team competitions; the end code, or 2
// when no event was chosen. A deleted team competition goes alone: its
// categories, teams and members stay.
intptr_t BrowseTeamCompetitions();

}  // namespace skx::setup
