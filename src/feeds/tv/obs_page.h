// The "TV" page of the session manager: the two output folders and the
// session's name, number and date. OK stores them and distributes the
// session configuration (FSCFG).
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::feeds {

inline constexpr int TV_PAGE_DIALOG = 336;

// Reads the settings and registers the page.
void RegisterObsSettingsPage();

intptr_t ObsSettingsPageProc(ui::Window* page, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::feeds
