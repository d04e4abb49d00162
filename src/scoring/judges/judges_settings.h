// The judges' evaluation settings of the [GENERAL] section, read from the
// INI file at every report so that a change shows on the next print.
#pragma once

#include <cstdint>

namespace skx::scoring {

// "OAC1516" (default 1): 1 runs the corridor analysis and fills the averages.
int32_t OacSetting1516(const char* iniPath);

// "US_GREYBAR" (default 0): 1 keeps the per-judge corridor marks on the
// judges' scores reports that would otherwise clear them.
int32_t UsGreyBar(const char* iniPath);

// Width of the corridor around the judges' average grade, in hundredths of
// a grade step: 200, or "OACCorridor" (default 200) when "OACSetting" is 1.
int32_t GoeCorridorWidth(const char* iniPath);

}  // namespace skx::scoring
