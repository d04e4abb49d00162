/*
 * Keeps menus as plain trees of MenuItem and builds Qt menus from them for display. Edits change
 * the tree alone; Changed then queues one pass on the UI thread that rebuilds the bars from
 * scratch. Chosen bar items are posted to the window as commands, while TrackPopupMenu collects
 * the choice from a popup menu itself. A menu owns its popups, and DestroyMenu frees the whole
 * tree.
 */
#include "platform/ui/menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <unordered_map>

#include "platform/ui/app.h"
#include "platform/ui/menu_impl.h"
#include "platform/ui/messaging.h"
#include "platform/ui/templates.h"
#include "platform/ui/test_hooks.h"
#include "platform/ui/window_impl.h"

namespace skx::ui {
namespace {

// The QPointer turns null when Qt deletes the bar, so a stale entry is skipped by RebuildBar
// rather than followed.
std::unordered_map<Window*, QPointer<QMenuBar>>& Bars() {
  static std::unordered_map<Window*, QPointer<QMenuBar>> bars;
  return bars;
}

PopupMenuHook& PopupHook() {
  static PopupMenuHook hook;
  return hook;
}

// True from the first change until the queued rebuild starts.
bool g_rebuildQueued = false;

void Build(std::vector<MenuItemTemplate> const& from, Menu* to) {
  for (const MenuItemTemplate& t : from) {
    MenuItem item;
    item.id = t.isPopup ? 0 : t.id;
    item.text = t.text;
    item.separator = t.separator;
    item.grayed = t.grayed;
    item.checked = t.checked;
    if (t.isPopup) {
      item.popup = new Menu;
      Build(t.popup, item.popup);
    }
    to->items.push_back(std::move(item));
  }
}

void RebuildBar(Window* w) {
  auto it = Bars().find(w);
  if (it == Bars().end() || !it->second) return;
  QMenuBar* bar = it->second;
  // clear() drops the actions but not the submenus, which the bar owns as children; without this
  // they would pile up with each rebuild. deleteLater lets menu code still on the stack finish
  // first.
  for (QAction* a : bar->actions())
    if (a->menu()) a->menu()->deleteLater();
  bar->clear();
  if (!w->menu) return;
  for (MenuItem& item : w->menu->items) {
    if (item.separator) {
      bar->addSeparator();
    } else if (item.popup) {
      QMenu* sub = bar->addMenu(ToQ(item.text));
      FillQtMenu(sub, item.popup, w, nullptr);
      sub->setEnabled(!item.grayed);
    } else {
      QAction* a = bar->addAction(ToQ(item.text));
      int id = item.id;
      a->setEnabled(!item.grayed);
      QObject::connect(a, &QAction::triggered, bar, [w, id] { PostCommand(w, id); });
    }
  }
}

// Menu changes show at the next pass of the message loop, once for many.
void Changed() {
  if (g_rebuildQueued || !UiStarted()) return;
  g_rebuildQueued = true;
  RunOnUiThread(
      [] {
        // Cleared before rebuilding, so a change made meanwhile queues another pass.
        g_rebuildQueued = false;
        for (auto& [w, bar] : Bars())
          if (Alive(w) && bar) RebuildBar(w);
      },
      false);
}

struct Found {
  Menu* menu = nullptr;
  int index = -1;
};

// By position looks in this menu alone; otherwise the search goes depth first through the popups
// and returns the menu that holds the item. If File holds 101 and 102, looking for 102 in the bar
// gives File and index 1. With duplicate ids the first wins. The index holds until that menu's
// items change.
Found FindItem(Menu* menu, int item, By by) {
  if (!menu) return {};
  if (by == By::Position)
    return item >= 0 && item < static_cast<int>(menu->items.size()) ? Found{menu, item} : Found{};
  for (size_t i = 0; i < menu->items.size(); ++i) {
    MenuItem& m = menu->items[i];
    if (!m.popup && !m.separator && m.id == item) return Found{menu, static_cast<int>(i)};
    if (m.popup) {
      Found f = FindItem(m.popup, item, by);
      if (f.menu) return f;
    }
  }
  return {};
}

// On failure the item's popup stays with the caller; once inserted it belongs to menu.
bool Insert(Menu* menu, int position, MenuItem item) {
  if (!menu) return false;
  int n = static_cast<int>(menu->items.size());
  if (position < 0 || position > n) position = n;
  menu->items.insert(menu->items.begin() + position, std::move(item));
  Changed();
  return true;
}

}  // namespace

// With chosen set, a click writes the id there and posts nothing, so chosen must outlive qmenu;
// otherwise the click posts the command to owner.
void FillQtMenu(QMenu* qmenu, Menu* menu, Window* owner, int* chosen) {
  for (MenuItem& item : menu->items) {
    if (item.separator) {
      qmenu->addSeparator();
    } else if (item.popup) {
      QMenu* sub = qmenu->addMenu(ToQ(item.text));
      sub->setEnabled(!item.grayed);
      FillQtMenu(sub, item.popup, owner, chosen);
    } else {
      QAction* a = qmenu->addAction(ToQ(item.text));
      a->setEnabled(!item.grayed);
      if (item.checked) {
        a->setCheckable(true);
        a->setChecked(true);
      }
      // The id is copied because item is a reference into a vector that later edits can move.
      int id = item.id;
      if (chosen)
        QObject::connect(a, &QAction::triggered, qmenu, [chosen, id] { *chosen = id; });
      else
        QObject::connect(a, &QAction::triggered, qmenu, [owner, id] { PostCommand(owner, id); });
    }
  }
}

void AttachMenuBar(Window* window, QMenuBar* bar) {
  Bars()[window] = bar;
  RebuildBar(window);
}

void DropWindowMenu(Window* w) {
  Bars().erase(w);
  if (w->menu) {
    // Clearing shownBy first keeps DestroyMenu from detaching the menu and queueing a rebuild.
    w->menu->shownBy = nullptr;
    DestroyMenu(w->menu);
    w->menu = nullptr;
  }
}

// Returns the old hook so it can be put back; an empty hook brings the real menus back.
PopupMenuHook SetPopupMenuHook(PopupMenuHook hook) {
  PopupMenuHook old = std::move(PopupHook());
  PopupHook() = std::move(hook);
  return old;
}

Menu* LoadMenu(std::string_view name) {
  const MenuTemplate* t = FindMenuTemplate(name);
  if (!t) return nullptr;
  auto* m = new Menu;
  Build(t->items, m);
  return m;
}

Menu* CreateMenu() { return new Menu; }

void DestroyMenu(Menu* menu) {
  if (!menu) return;
  // A menu still on a window is taken off first, so neither the window nor the next rebuild
  // reaches freed items.
  if (menu->shownBy) {
    Window* w = menu->shownBy;
    if (Alive(w) && w->menu == menu) {
      w->menu = nullptr;
      Changed();
    }
  }
  for (MenuItem& item : menu->items) DestroyMenu(item.popup);
  delete menu;
}

bool SetWindowMenu(Window* window, Menu* menu) {
  if (!Alive(window)) return false;
  // The replaced menu is detached, not destroyed; the caller has to keep or destroy it.
  if (window->menu && window->menu != menu) window->menu->shownBy = nullptr;
  window->menu = menu;
  if (menu) menu->shownBy = window;
  Changed();
  return true;
}

Menu* GetWindowMenu(Window* window) { return Alive(window) ? window->menu : nullptr; }

void DrawMenuBar(Window* window) {
  // Rebuilds at once instead of waiting for the queued pass.
  if (Alive(window)) RebuildBar(window);
}

Menu* GetSubMenu(Menu* menu, int position) {
  Found f = FindItem(menu, position, By::Position);
  return f.menu ? f.menu->items[f.index].popup : nullptr;
}

int MenuItemCount(Menu* menu) { return menu ? static_cast<int>(menu->items.size()) : -1; }

int MenuItemId(Menu* menu, int position) {
  Found f = FindItem(menu, position, By::Position);
  if (!f.menu) return -1;
  const MenuItem& m = f.menu->items[f.index];
  return m.popup || m.separator ? -1 : m.id;
}

std::string GetMenuText(Menu* menu, int item, By by) {
  Found f = FindItem(menu, item, by);
  return f.menu ? f.menu->items[f.index].text : std::string();
}

bool DeleteMenuItem(Menu* menu, int item, By by) {
  Found f = FindItem(menu, item, by);
  if (!f.menu) return false;
  // Taken before the erase, which destroys the item that holds the pointer.
  Menu* popup = f.menu->items[f.index].popup;
  f.menu->items.erase(f.menu->items.begin() + f.index);
  DestroyMenu(popup);
  Changed();
  return true;
}

// Leaves a removed popup alive, so fetch it with GetSubMenu beforehand to reuse or destroy it.
bool RemoveMenuItem(Menu* menu, int item, By by) {
  Found f = FindItem(menu, item, by);
  if (!f.menu) return false;
  f.menu->items.erase(f.menu->items.begin() + f.index);
  Changed();
  return true;
}

bool InsertMenuItem(Menu* menu, int position, int id, std::string_view text) {
  MenuItem item;
  item.id = id;
  item.text = std::string(text);
  return Insert(menu, position, std::move(item));
}

bool InsertMenuPopup(Menu* menu, int position, Menu* popup, std::string_view text) {
  if (!popup) return false;
  MenuItem item;
  item.text = std::string(text);
  item.popup = popup;
  return Insert(menu, position, std::move(item));
}

bool InsertMenuSeparator(Menu* menu, int position) {
  MenuItem item;
  item.separator = true;
  return Insert(menu, position, std::move(item));
}

bool SetMenuText(Menu* menu, int item, By by, std::string_view text) {
  Found f = FindItem(menu, item, by);
  if (!f.menu) return false;
  f.menu->items[f.index].text = std::string(text);
  Changed();
  return true;
}

int EnableMenuItem(Menu* menu, int item, By by, bool enable) {
  Found f = FindItem(menu, item, by);
  if (!f.menu) return -1;
  MenuItem& m = f.menu->items[f.index];
  int was = m.grayed ? 1 : 0;
  // Queues a rebuild only on a real change; the return value is the state before, 1 for grayed.
  if (m.grayed != !enable) {
    m.grayed = !enable;
    Changed();
  }
  return was;
}

int CheckMenuItem(Menu* menu, int item, By by, bool check) {
  Found f = FindItem(menu, item, by);
  if (!f.menu) return -1;
  MenuItem& m = f.menu->items[f.index];
  int was = m.checked ? 1 : 0;
  if (m.checked != check) {
    m.checked = check;
    Changed();
  }
  return was;
}

bool IsMenuItemEnabled(Menu* menu, int item, By by) {
  Found f = FindItem(menu, item, by);
  return f.menu && !f.menu->items[f.index].grayed;
}

bool IsMenuItemChecked(Menu* menu, int item, By by) {
  Found f = FindItem(menu, item, by);
  return f.menu && f.menu->items[f.index].checked;
}

// Finds the popup by pointer, at any depth, since a search by id never matches popups.
bool EnableMenuPopup(Menu* menu, Menu* popup, bool enable) {
  if (!menu || !popup) return false;
  for (MenuItem& m : menu->items) {
    if (m.popup == popup) {
      m.grayed = !enable;
      Changed();
      return true;
    }
    if (m.popup && EnableMenuPopup(m.popup, popup, enable)) return true;
  }
  return false;
}

int TrackPopupMenu(Menu* popup, int x, int y, Window* owner, bool returnCommand) {
  if (!popup) return 0;
  int chosen = 0;
  if (PopupHook()) {
    // Works on a copy, so the hook may replace itself while it runs.
    PopupMenuHook hook = PopupHook();
    chosen = hook(popup, owner);
  } else {
    QMenu qmenu;
    FillQtMenu(&qmenu, popup, owner, &chosen);
    qmenu.exec(QPoint(x, y));
  }
  if (returnCommand) return chosen;
  // The owner may have gone while the menu was open, so it is checked here. An id of 0 is taken as
  // no choice.
  if (chosen != 0 && Alive(owner)) PostCommand(owner, chosen);
  return chosen != 0 ? 1 : 0;
}

}  // namespace skx::ui
