// Whether a test's time bounds mean anything in this build: the address
// sanitizer slows every allocation and call many times over, so tests keep
// their checks of results there and leave out their checks of time.
#pragma once

namespace skx::support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kTimeBoundsHold = false;
#else
inline constexpr bool kTimeBoundsHold = true;
#endif

}  // namespace skx::support
