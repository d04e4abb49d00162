// Control and command numbers of the run window's clock.
#pragma once

namespace skx::run {

inline constexpr int CMD_TIME_PLUS = 1900;
inline constexpr int CMD_TIME_MINUS = 1901;
inline constexpr int CMD_COUNT_UP_NOW = 1903;
inline constexpr int CMD_SHORT_COUNTDOWN = 1904;
inline constexpr int CMD_CLOCK_PAUSE = 3073;
inline constexpr int CMD_CLOCK_STOP = 3074;
inline constexpr int CMD_CLOCK_CLEAR = 3075;
inline constexpr int CMD_CLOCK_ADJUST = 3076;
inline constexpr int CMD_JUDGES_ON = 2361;

inline constexpr int FIELD_CLOCK = 1008;
inline constexpr int FIELD_LAST_DURATION = 1009;
inline constexpr int FIELD_TIME_OF_DAY = 1010;
inline constexpr int FIELD_LAST_CLEAR_TIME = 1011;

// Terminal broadcast after a change of the run window's buttons.
inline constexpr int TERMINAL_BUTTONS = 4;

}  // namespace skx::run
