// Named configurations: which channels this instance uses when several
// instances share one INI file. A channel section lists in "Configs" the
// configurations it belongs to; the instance lists its own in [General]
// "Configs". No operation adds a name, so the active name stays empty.
#pragma once

#include <string>
#include <vector>

namespace skx {

// The value last read from [GENERAL] "MixedConfigs"; 0 until the first read.
extern int MixedConfigs;

std::string ActiveConfigName();
std::vector<std::string> ConfigNames();

// True when one item of the comma-separated list equals the active name
// exactly; an empty list counts only when MixedConfigs is 1.
bool InActiveConfig(const char* list);

// What an owner asks before it opens or uses a channel whose section lists
// configurations. Reads MixedConfigs; with 0 and bypass set, true.
bool ChannelInActiveConfig(const char* list, bool bypass);

// Checks [General] "Configs" of this instance and sets InterfacesBlocked.
bool CheckInstanceConfig();

// Makes the name at index active; false for an index beyond the list.
bool SelectConfig(int index);

// Replaces the list of names (start-up and tests); no name is active then.
void SetConfigNames(std::vector<std::string> names);

}  // namespace skx
