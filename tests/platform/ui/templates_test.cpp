/*
 * Exercises the text format of dialogs and menus, and the menu calls that edit a loaded bar. The
 * parser tests hand text to ParseTemplates and read back either the TemplateSet or the error
 * string, while the first test looks up templates that the program already carries. The last test
 * follows a menu from LoadMenu through edits by position or command id to DestroyMenu. Positions
 * shift when bar entries go, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include "platform/ui/menu.h"
#include "platform/ui/templates.h"
#include "platform/uitest/driver.h"

namespace skx::ui {
namespace {

TEST(Templates, CoreResourcesAreCompiledIn) {
  // A control of -1 means that the dialog is checked only for its caption.
  struct Want {
    const char* name;
    const char* caption;
    int control;
  } wants[] = {{"ABOUT", "About QEVSkorix", 2914},
               {"WAIT", "Attention", -1},
               {"UPDATE", "Attention", -1},
               {"LOGGING_DLG", "Info", 2953},
               {"CONNSTATUS_DLG", "Connection Status", 2318}};
  for (const Want& w : wants) {
    const DialogTemplate* t = FindDialogTemplate(w.name);
    ASSERT_NE(t, nullptr) << w.name;
    EXPECT_EQ(t->caption, w.caption);
    if (w.control < 0) continue;
    bool found = false;
    for (const ControlTemplate& c : t->controls) found |= c.id == w.control;
    EXPECT_TRUE(found) << w.name << " lacks " << w.control;
  }
  EXPECT_NE(FindMenuTemplate("QEVSKORIX_MENU"), nullptr);
  EXPECT_EQ(FindDialogTemplate("NO_SUCH_DIALOG"), nullptr);
}

TEST(Templates, ParsesControlsStylesAndTexts) {
  TemplateSet set;
  std::string error;
  ASSERT_TRUE(ParseTemplates(R"(
# comment
DIALOG D 1 2 100 50 "Ca\"p – é" RESIZABLE FONT "Courier" 10 MENU M   // trailing comment
  EDITTEXT 7 1 2 3 4 UPPERCASE, READONLY
  LTEXT _ 5 6 7 8 "&Label"
  COMBOBOX 0x10 0 0 10 10 DROPDOWN SORT
END
MENU M
  POPUP "&File"
    MENUITEM 5 "A\tCtrl+A" GRAYED CHECKED
    SEPARATOR
  END
  MENUITEM 6 "B"
END)",
                             "t", &set, &error))
      << error;
  ASSERT_EQ(set.dialogs.size(), 1u);
  const DialogTemplate& d = set.dialogs[0];
  EXPECT_EQ(d.caption, "Ca\"p \x96 \xE9");  // Windows-1252 inside the program
  EXPECT_EQ(d.fontFamily, "Courier");
  EXPECT_EQ(d.fontPoints, 10);
  EXPECT_EQ(d.menu, "M");
  EXPECT_TRUE(d.style & kStyleResizable);
  ASSERT_EQ(d.controls.size(), 3u);
  EXPECT_EQ(d.controls[0].style & (kStyleUpperCase | kStyleReadOnly),
            kStyleUpperCase | kStyleReadOnly);
  // An underscore in place of the id gives -1.
  EXPECT_EQ(d.controls[1].id, -1);
  EXPECT_EQ(d.controls[1].text, "&Label");
  // Ids may be written in hex: 0x10 is 16.
  EXPECT_EQ(d.controls[2].id, 16);
  ASSERT_EQ(set.menus.size(), 1u);
  const auto& items = set.menus[0].items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0].isPopup);
  ASSERT_EQ(items[0].popup.size(), 2u);
  // Backslash and t in the raw text become a real tab.
  EXPECT_EQ(items[0].popup[0].text, "A\tCtrl+A");
  EXPECT_TRUE(items[0].popup[0].grayed && items[0].popup[0].checked);
  EXPECT_TRUE(items[0].popup[1].separator);
}

TEST(Templates, SyntaxErrorsNameTheLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"DIALOG D 0 0 10 10 \"x\"\n  WIDGET 1 0 0 1 1\nEND", "t:2: expected KIND"},
      {"DIALOG D 0 0 10 10 \"x\" BLUE\nEND", "t:1: unknown style BLUE"},
      {"DIALOG D 0 0 10 10 \"x\"\n  LTEXT 1 0 0 1 1 \"open\n", "t:2: unterminated text"},
      {"DIALOG D 0 0 10 10 \"x\"\n", "missing END"},
      {"MENU M\n  MENUITEM x \"A\"\nEND", "t:2: expected POPUP"},
      {"DIALOG D 0 0 ten 10 \"x\"\nEND", "t:1: expected DIALOG name"},
      {"BUTTON", "t:1: expected DIALOG or MENU"},
  };
  for (const Case& c : cases) {
    TemplateSet set;
    std::string error;
    EXPECT_FALSE(ParseTemplates(c.text, "t", &set, &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// The start-up edits of the main menu leave exactly the bar the program shows.
TEST(Templates, MainMenuAfterStartupRemovals) {
  testing::UiDriver driver;
  Menu* menu = LoadMenu("QEVSKORIX_MENU");
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(MenuItemCount(menu), 11);
  // Popups are fetched while their original positions hold; the pointers stay good as the bar
  // shrinks and show later which popup moved where.
  Menu* runPopup = GetSubMenu(menu, 5);
  Menu* configs = GetSubMenu(menu, 8);
  Menu* team = GetSubMenu(menu, 2);
  ASSERT_TRUE(runPopup && configs && team);
  EXPECT_EQ(GetMenuText(menu, 5, By::Position), "Run &Competition");
  // Position 4 goes before 3: the other way round, the old 4 would have moved to 3 and the second
  // call would hit its neighbour, Run Competition.
  EXPECT_TRUE(DeleteMenuItem(menu, 4, By::Position));
  EXPECT_TRUE(DeleteMenuItem(menu, 3, By::Position));
  Menu* basic = GetSubMenu(menu, 0);
  EXPECT_TRUE(DeleteMenuItem(basic, 1, By::Position));
  EXPECT_TRUE(DeleteMenuItem(menu, 40298, By::Command));
  // Removing detaches the popup without destroying it, so team belongs to the test from here and
  // needs its own DestroyMenu.
  EXPECT_TRUE(RemoveMenuItem(menu, 2, By::Position));
  for (int id : {40161, 40225, 40173, 40176, 40186, 40385, 40351, 40349})
    EXPECT_TRUE(DeleteMenuItem(menu, id, By::Command)) << id;
  // These calls return the former state: 0 for unchecked or enabled, 1 for greyed, and -1 when no
  // item has the id.
  EXPECT_EQ(CheckMenuItem(menu, 40273, By::Command, false), 0);
  EXPECT_EQ(EnableMenuItem(menu, 40273, By::Command, false), 0);
  EXPECT_EQ(EnableMenuItem(menu, 40381, By::Command, false), 0);

  std::vector<std::string> bar;
  for (int i = 0; i < MenuItemCount(menu); ++i) bar.push_back(GetMenuText(menu, i, By::Position));
  EXPECT_EQ(bar, (std::vector<std::string>{"&Basic Data", "&Event Data", "Run &Competition",
                                           "&Output", "&Special", "&Configs", "&Help", "E&xit"}));
  // Of 11 entries three are gone, so configs moved from 8 to 5, which is 8 - 3.
  EXPECT_EQ(GetSubMenu(menu, MenuItemCount(menu) - 3), configs);
  EXPECT_EQ(GetSubMenu(menu, 2), runPopup);
  EXPECT_EQ(GetMenuText(basic, 0, By::Position), "Competitors");
  EXPECT_FALSE(IsMenuItemEnabled(menu, 40273, By::Command));
  EXPECT_EQ(EnableMenuItem(menu, 40273, By::Command, true), 1);
  EXPECT_EQ(EnableMenuItem(menu, 99999, By::Command, true), -1);
  // The removed popup stays usable by whoever kept it.
  EXPECT_EQ(GetMenuText(team, 40260, By::Command), "Teams");
  DestroyMenu(team);
  DestroyMenu(menu);
}

}  // namespace
}  // namespace skx::ui
