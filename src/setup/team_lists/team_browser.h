// The teams entered in a team competition ("Teams"): their entry numbers,
// names, status and qualification marks, with the status and mark commands
// of the list's context menu.
#pragma once

#include <cstdint>

namespace skx::setup {

// Asks for the team competition, then lists its teams; once the list is
// closed after a team entry was written or removed, asks whether the entries
// are to be renumbered by name. The end code, or 2 when no team competition
// was chosen.
intptr_t BrowseTeams();

}  // namespace skx::setup
