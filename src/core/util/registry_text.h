// Values the program keeps for the user between runs under its key
// "Software\QEV\QEVSkorix", in the settings store of platform/os (a file in
// the user's config folder).
#pragma once

#include <string>

#include "platform/os/settings_store.h"

namespace skx {

inline constexpr const char* PROGRAM_REGISTRY_KEY = "Software\\QEV\\QEVSkorix";

// The store the program uses; tests may point it at a file of their own.
os::SettingsStore& UserSettingsStore();
void UseSettingsStoreFile(const std::string& file);

// Ring: the value's text (at most 999 characters); empty when absent.
char* ReadRegistryText(const char* name);

// Stores the text under the program's key. 0.
int WriteRegistryText(const char* name, const char* text);

}  // namespace skx
