// Menus: menu bars of windows and dialogs, popups, and context menus. Items
// are found by command id (searching popups too) or by position. A command
// goes to the window that owns the menu it came from.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/messages.h"

namespace skx::ui {

struct Menu;  // opaque

enum class By { Command, Position };

// A new menu from a MENU template (null when it does not exist).
Menu* LoadMenu(std::string_view templateName);
Menu* CreateMenu();
// Destroys the menu and its popups; a menu shown by a window is destroyed
// with the window.
void DestroyMenu(Menu* menu);

bool SetWindowMenu(Window* window, Menu* menu);
Menu* GetWindowMenu(Window* window);
// Shows the changes made to a window's menu bar (they are also shown by the
// next pass of the message loop).
void DrawMenuBar(Window* window);

Menu* GetSubMenu(Menu* menu, int position);
int MenuItemCount(Menu* menu);
int MenuItemId(Menu* menu, int position);  // -1 for popups and separators
std::string GetMenuText(Menu* menu, int item, By by);

// Delete destroys a popup item's popup; Remove keeps the popup alive for
// the caller.
bool DeleteMenuItem(Menu* menu, int item, By by);
bool RemoveMenuItem(Menu* menu, int item, By by);

// Inserts before position (-1: at the end). popup non-null inserts a popup
// item whose menu from then on belongs to menu.
bool InsertMenuItem(Menu* menu, int position, int id, std::string_view text);
bool InsertMenuPopup(Menu* menu, int position, Menu* popup, std::string_view text);
bool InsertMenuSeparator(Menu* menu, int position);
bool SetMenuText(Menu* menu, int item, By by, std::string_view text);

// Return the previous state (1 greyed / checked, 0 not), -1 when no item.
int EnableMenuItem(Menu* menu, int item, By by, bool enable);
int CheckMenuItem(Menu* menu, int item, By by, bool check);
bool IsMenuItemEnabled(Menu* menu, int item, By by);
bool IsMenuItemChecked(Menu* menu, int item, By by);
// A popup item found by its popup (for popups without an id).
bool EnableMenuPopup(Menu* menu, Menu* popup, bool enable);

// Shows the popup at a screen point. With returnCommand the chosen id is
// returned (0 when none) and nothing is sent; otherwise the choice is
// posted to owner as a menu command and the result is nonzero when an item
// was chosen.
int TrackPopupMenu(Menu* popup, int x, int y, Window* owner, bool returnCommand = false);

}  // namespace skx::ui
