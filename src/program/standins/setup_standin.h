// Stand-in for the master data and event setup: the start-up services and the
// browsers and commands of the menu. Every call is only logged; the choosers
// confirm what they were offered.
#pragma once

#include <cstdint>

namespace skx::ui {
struct Window;
}

namespace skx::setup {



}  // namespace skx::setup
