// The session manager: a tabbed settings window with one page per output
// feed that has settings. Feeds register their pages once; the tabs stand in
// caption order, and only the page open when OK is pressed saves its values
// (a page left by changing tabs was closed with Cancel).
//
// User-interface thread only.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/messages.h"

namespace skx::outputs {

inline constexpr int SESSION_MANAGER_TABS = 9177;

struct SessionPage {
  std::string caption;       // tab text and registry key ("PDF")
  std::string templateName;  // the page's dialog template ("SMNG_PDF"), made a child of the tabs
  int dialogId = 0;
  // Stored with the page; nothing calls them.
  std::function<void(int, int)> first;
  std::function<void(int, int)> second;
  // kMsgInitDialog shows the page's values, kMsgCommand with kIdOk saves them.
  ui::Procedure proc;
};

// A caption already registered keeps its first page.
void AddSessionPage(SessionPage page);
int CountSessionPages();
// The page at that position in caption order; index below CountSessionPages.
SessionPage GetSessionPageAt(int index);
// The page of a registered caption.
SessionPage GetSessionPage(const std::string& caption);
// Forgets every page (tests).
void ClearSessionPages();

// "Options": creates the session manager once, owned by owner, or makes it
// build its tabs afresh and show again. The window.
ui::Window* ShowSessionManager(ui::Window* owner);
// The page open in the session manager, or null.
ui::Window* OpenSessionPage();

intptr_t SessionManagerProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                            intptr_t lParam);

}  // namespace skx::outputs
