// The officials of an event ("Officials" of the event data): persons with a
// function at the event, with their names calculated and their ORIS data set
// from the list's context menu.
#pragma once

#include <cstdint>
#include <string>

namespace skx::store {
struct OpeRecord;
}

namespace skx::setup {

inline constexpr int CMD_CALCULATE_OFFICIAL_NAMES = 40220;
inline constexpr int CMD_SET_OFFICIAL_FUNCTION_IDS = 40241;

// "<name> \t<function>" of an official, at most 127 characters; "Judge not
// assigned" when its person cannot be read.
std::string EventOfficialLine(const store::OpeRecord& official);

// Asks for the event, then lists its officials by short name. The end code,
// or 2 when no event was chosen.
intptr_t BrowseEventOfficials();

}  // namespace skx::setup
