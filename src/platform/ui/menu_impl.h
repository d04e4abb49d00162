// Inside the ui layer only: the menu tree and its menu bar on screen.
#pragma once

#include <string>
#include <vector>

class QMenuBar;
class QMenu;

namespace skx::ui {

struct Window;
struct Menu;

struct MenuItem {
  int id = 0;
  std::string text;
  bool separator = false;
  bool grayed = false;
  bool checked = false;
  Menu* popup = nullptr;  // owned by the item
};

struct Menu {
  std::vector<MenuItem> items;
  Window* shownBy = nullptr;  // the window whose menu bar shows it (top menus)
};

// Shows the window's menu in the bar and routes its commands to the window.
void AttachMenuBar(Window* window, QMenuBar* bar);
// Fills a Qt menu from a popup, with actions that post to owner.
void FillQtMenu(QMenu* qmenu, Menu* menu, Window* owner, int* chosen);

}  // namespace skx::ui
