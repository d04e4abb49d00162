/*
 * Decides whether a comma-separated list of configuration names contains the active one.
 * SetConfigNames supplies the names and clears the choice; SelectConfig makes one active and, if
 * that changed the name, has CheckInstanceConfig test the instance's own list again and set
 * InterfacesBlocked.
 */
#include "core/channels/named_configs.h"

#include <cstring>

#include "core/settings/settings.h"
#include "platform/os/ini.h"

namespace skx {

int MixedConfigs = 0;

namespace {

std::vector<std::string> Names;
std::string ActiveName;

}  // namespace

std::string ActiveConfigName() { return ActiveName; }

std::vector<std::string> ConfigNames() { return Names; }

void SetConfigNames(std::vector<std::string> names) {
  Names = std::move(names);
  ActiveName.clear();
}

bool InActiveConfig(const char* list) {
  if (list == nullptr || list[0] == '\0') return MixedConfigs == 1;
  const char* start = list;
  for (;;) {
    const char* end = std::strchr(start, ',');
    const size_t length = end != nullptr ? static_cast<size_t>(end - start) : std::strlen(start);
    // Whole items are compared, spaces included: with "B" active, "A,B" matches and "A, B" does
    // not. While no name is active, only an empty item matches, as in "A,,B".
    if (ActiveName.size() == length && ActiveName.compare(0, length, start, length) == 0) {
      return true;
    }
    if (end == nullptr) return false;
    start = end + 1;
  }
}

bool ChannelInActiveConfig(const char* list, bool bypass) {
  MixedConfigs = os::IniReadInt(IniFilePath, "GENERAL", "MixedConfigs", 0);
  if (MixedConfigs == 0 && bypass) return true;
  return InActiveConfig(list);
}

bool CheckInstanceConfig() {
  char own[94];
  os::IniReadString(IniFilePath, "General", "Configs", "", own, sizeof own);
  if (own[0] == '\0') {
    // An instance without a list of its own is not blocked, although the result is false.
    InterfacesBlocked = 0;
    return false;
  }
  const bool result = InActiveConfig(own);
  InterfacesBlocked = result ? 0 : 1;
  return result;
}

bool SelectConfig(int index) {
  if (index < 0 || static_cast<size_t>(index) >= Names.size()) return false;
  if (Names[static_cast<size_t>(index)] != ActiveName) {
    ActiveName = Names[static_cast<size_t>(index)];
    CheckInstanceConfig();
  }
  return true;
}

}  // namespace skx
