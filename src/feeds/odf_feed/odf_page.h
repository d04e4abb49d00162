// The "ODF" page of the session manager: the ODF folder, the feed flag and
// the logical-date hour. OK stores them in memory and in the INI file.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::feeds {

inline constexpr int ODF_PAGE_DIALOG = 2351;

// Reads the settings and registers the page.
void RegisterOdfSettingsPage();

intptr_t OdfSettingsPageProc(ui::Window* page, unsigned message, uintptr_t wParam, intptr_t lParam);

}  // namespace skx::feeds
