/*
 * Reads the evaluation settings straight from the INI file and keeps nothing between calls.
 */
#include "scoring/judges/judges_settings.h"

#include "platform/os/ini.h"

namespace skx::scoring {

namespace {

constexpr const char* SECTION = "GENERAL";
constexpr int32_t DEFAULT_CORRIDOR = 200;

}  // namespace

int32_t OacSetting1516(const char* iniPath) {
  return os::IniReadInt(iniPath, SECTION, "OAC1516", 1);
}

int32_t UsGreyBar(const char* iniPath) { return os::IniReadInt(iniPath, SECTION, "US_GREYBAR", 0); }

int32_t GoeCorridorWidth(const char* iniPath) {
  // Unless OACSetting is 1, a stored OACCorridor has no effect: a value of 150 still gives 200.
  if (os::IniReadInt(iniPath, SECTION, "OACSetting", 0) != 1) return DEFAULT_CORRIDOR;
  return os::IniReadInt(iniPath, SECTION, "OACCorridor", DEFAULT_CORRIDOR);
}

}  // namespace skx::scoring
