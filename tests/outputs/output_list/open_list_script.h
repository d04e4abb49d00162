// Lines of a ui-tool script that the output list's tests share.
#pragma once

namespace skx::support {

// Select Segment on the scored singles event's men's short program: choosing
// the segment opens its output list, and with it both notification channels.
inline constexpr const char* kOpenShortProgramList =
    "command 40343\n"
    "select 1092 0\n"
    "select 1093 0\n"
    "select 1094 1\n"
    "press 1\n";

}  // namespace skx::support
