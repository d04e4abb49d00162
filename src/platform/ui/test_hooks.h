// Hooks for the test driver: what dialogs open. Not for program code.
#pragma once

#include <functional>

#include "platform/ui/messages.h"

namespace skx::ui {

// Called on the user-interface thread right after a dialog is shown (for a
// modal dialog: inside its loop, so the hook can drive and end it).
using DialogOpenedHook = std::function<void(Window* dialog)>;
DialogOpenedHook SetDialogOpenedHook(DialogOpenedHook hook);

// Popup menus tracked in tests: the hook returns the chosen command (0 for
// none) instead of showing the menu.
struct Menu;
using PopupMenuHook = std::function<int(Menu* popup, Window* owner)>;
PopupMenuHook SetPopupMenuHook(PopupMenuHook hook);

// Told of every warning beep, before it sounds.
using BeepHook = std::function<void()>;
BeepHook SetBeepHook(BeepHook hook);

}  // namespace skx::ui
