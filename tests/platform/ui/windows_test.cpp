/*
 * Drives whole windows through UiDriver and checks what reaches their procedures: modal nesting,
 * command routing, menus, sizing, closing and large contents. Where a dialog or popup will wait
 * for the user, the test registers the driver's answer first and then makes the call that opens
 * it, since a modal call returns only once it has been ended. Lambdas serving as window procedures
 * write into local variables, which the test compares afterwards. Two tests build their templates
 * in memory, time the work and print the figure; no time is asserted.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"
#include "platform/ui/messaging.h"
#include "platform/ui/templates.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "sample_dialogs.h"
#include "support/build_folders.h"

namespace skx::ui {
namespace {

using testing::UiDriver;

// Creates and shows a main window that records command ids in order of arrival and leaves the
// other messages to the default procedure. The procedure keeps the pointer, so the vector has to
// live as long as commands can arrive.
Window* MakeMain(std::vector<int>* commands) {
  MainWindowSpec spec;
  spec.title = "QEVSkorix";
  spec.menu = "SAMPLE_MENU";
  spec.largeIcon = 224;
  spec.proc = [commands](Window* w, unsigned msg, uintptr_t wp, intptr_t lp) -> intptr_t {
    if (msg == kMsgCommand) {
      commands->push_back(CommandId(wp));
      return 0;
    }
    return DefaultWindowProc(w, msg, wp, lp);
  };
  Window* w = CreateMainWindow(spec);
  ShowWindow(w, true);
  return w;
}

// Modal inside modal: each owner is disabled while its dialog runs and
// enabled again before the call returns.
TEST(Windows, NestedModalDialogsDisableTheirOwners) {
  UiDriver driver;
  testing::AddSampleTemplates();
  std::vector<int> mainCommands;
  Window* main = MakeMain(&mainCommands);
  std::vector<std::string> states;
  Window* outer = nullptr;
  intptr_t innerResult = 0;
  // Command 200 opens the inner dialog from within this procedure, so the modal calls nest; OK
  // ends the outer dialog with 5.
  auto smallProc = [&](Window* d, unsigned msg, uintptr_t wp, intptr_t) -> intptr_t {
    if (msg != kMsgCommand) return 0;
    if (CommandId(wp) == 200) {
      innerResult = RunModalDialog("SAMPLE", d,
                                   [&](Window* s, unsigned m, uintptr_t w2, intptr_t) -> intptr_t {
                                     if (m == kMsgCommand && CommandId(w2) == kIdOk)
                                       EndDialog(s, 77);
                                     return 0;
                                   });
      // Runs only after the inner dialog has ended, when its owner must already be enabled again.
      states.push_back(std::string("after inner: outer ") + (IsWindowEnabled(d) ? "on" : "off"));
    } else if (CommandId(wp) == kIdOk) {
      EndDialog(d, 5);
    }
    return 1;
  };
  // The handlers run while the modal calls are active. Clicking 200 returns only after the SAMPLE
  // handler has closed the inner dialog, so outer is set before that handler reads it and OK is
  // clicked last.
  driver.OnDialog("SMALL", [&](Window* d) {
    outer = d;
    states.push_back(std::string("outer open: main ") + (IsWindowEnabled(main) ? "on" : "off"));
    driver.Click(d, 200);
    driver.Click(d, kIdOk);
  });
  driver.OnDialog("SAMPLE", [&](Window* s) {
    states.push_back(std::string("inner open: outer ") + (IsWindowEnabled(outer) ? "on" : "off") +
                     ", main " + (IsWindowEnabled(main) ? "on" : "off"));
    EXPECT_TRUE(IsModal(s));
    driver.Click(s, kIdOk);
  });
  EXPECT_EQ(RunModalDialog("SMALL", main, smallProc), 5);
  EXPECT_EQ(innerResult, 77);
  EXPECT_EQ(states,
            (std::vector<std::string>{"outer open: main off", "inner open: outer off, main off",
                                      "after inner: outer on"}));
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_FALSE(IsWindow(outer));
}

// The design disables the calling dialog itself around a dialog owned by
// the main window; what the caller disabled stays so until it says.
TEST(Windows, ExplicitlyDisabledCallerStaysDisabled) {
  UiDriver driver;
  testing::AddSampleTemplates();
  std::vector<int> commands;
  Window* main = MakeMain(&commands);
  Window* caller = CreateDialogWindow("SMALL", main, nullptr);
  driver.Pump();
  EnableWindow(caller, false);
  // Set once the modeless SMALL is already open, so the next dialog opened from that template is
  // the modal one.
  driver.OnDialog("SMALL", [&](Window* d) { EndDialog(d, kIdCancel); });
  // The owner is main, so only main is disabled and enabled around the call; caller keeps the
  // state set above.
  EXPECT_EQ(RunModalDialog("SMALL", main, nullptr), kIdCancel);
  EXPECT_FALSE(IsWindowEnabled(caller));
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_TRUE(EnableWindow(caller, true));  // it was disabled
}

// One command id, two windows: each gets its own.
TEST(Windows, CommandsGoToTheWindowThatOwnsTheMenu) {
  UiDriver driver;
  testing::AddSampleTemplates();
  std::vector<int> mainCommands, dialogCommands;
  Window* main = MakeMain(&mainCommands);
  Menu* popups = LoadMenu("POPUP_MENU");
  Window* browse = CreateDialogWindow(
      "SMALL", main, [&](Window* d, unsigned msg, uintptr_t wp, intptr_t lp) -> intptr_t {
        if (msg == kMsgContextMenu) {
          Point at = UnpackPoint(lp);
          EXPECT_EQ(reinterpret_cast<Window*>(wp), GetItem(d, 100));
          // Passing d as the owner sends the choice to this dialog, although the main menu uses
          // 40004 as well.
          TrackPopupMenu(GetSubMenu(popups, 0), at.x, at.y, d);
          return 1;
        }
        if (msg == kMsgCommand && lp == 0)
          dialogCommands.push_back(CommandId(wp));  // menu commands
        return 0;
      });
  driver.ChooseMenu(main, 40004);
  // The choice has to be registered before the popup opens, because ContextMenu leads straight
  // into TrackPopupMenu.
  driver.ExpectPopup(40004);
  driver.ContextMenu(browse, 100);
  EXPECT_EQ(mainCommands, std::vector<int>{40004});
  EXPECT_EQ(dialogCommands, std::vector<int>{40004});
  // A greyed item cannot be chosen.
  EXPECT_NONFATAL_FAILURE(driver.ChooseMenu(main, 40010), "is greyed");
  EnableMenuItem(GetWindowMenu(main), 40010, By::Command, true);
  driver.ChooseMenu(main, 40010);
  driver.ChooseMenu(main, 40020);
  EXPECT_EQ(mainCommands, (std::vector<int>{40004, 40010, 40020}));
  // The popup menu was loaded by the test and is attached to no window, so the test frees it.
  DestroyMenu(popups);
}

// A dialog with its own menu gets that menu's commands; its controls sit
// below the menu bar.
TEST(Windows, DialogMenuCommandsGoToTheDialog) {
  UiDriver driver;
  testing::AddSampleTemplates();
  std::vector<int> commands;
  Window* d = CreateDialogWindow("WITH_MENU", nullptr,
                                 [&](Window*, unsigned msg, uintptr_t wp, intptr_t lp) -> intptr_t {
                                   if (msg == kMsgCommand && lp == 0)
                                     commands.push_back(CommandId(wp));
                                   return 0;
                                 });
  ASSERT_NE(GetWindowMenu(d), nullptr);
  driver.ChooseMenu(d, 40020);
  EXPECT_EQ(commands, std::vector<int>{40020});
  Rect edit = GetWindowRect(GetItem(d, 100));
  Rect whole = GetWindowRect(d);
  EXPECT_GT(edit.top - whole.top, 10);
  // The client area still has the full height of 40 dialog units, so the bar adds to the window
  // instead of taking room from the controls.
  EXPECT_EQ(GetClientRect(d).Height(), DialogUnitsToPixels(d, Rect{0, 0, 120, 40}).Height());
}

// A resizable dialog lays its list out by hand on every size message.
TEST(Windows, ResizeMessagesDriveTheLayout) {
  UiDriver driver;
  std::vector<Point> sizes;
  Window* d = CreateDialogWindow("CONNSTATUS_DLG", nullptr,
                                 [&](Window* w, unsigned msg, uintptr_t, intptr_t lp) -> intptr_t {
                                   if (msg != kMsgSize) return 0;
                                   Point s = UnpackPoint(lp);
                                   sizes.push_back(s);
                                   // Leaves 8 pixels in width and 24 in height: 400 by 200 gives a
                                   // list of 392 by 176, as checked below.
                                   MoveWindow(GetItem(w, 2318), 1, 1, s.x - 8, s.y - 24);
                                   return 1;
                                 });
  ASSERT_NE(d, nullptr);
  driver.Resize(d, 400, 200);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back().x, 400);
  EXPECT_EQ(sizes.back().y, 200);
  Rect list = GetWindowRect(GetItem(d, 2318));
  EXPECT_EQ(list.Width(), 392);
  EXPECT_EQ(list.Height(), 176);
  MoveWindow(d, 0, 130, 400, 200);
  EXPECT_EQ(GetClientRect(d).Width(), 400);
}

TEST(Windows, CloseBoxOfMainWindowDestroysIt) {
  UiDriver driver;
  std::vector<int> commands;
  bool destroyed = false;
  MainWindowSpec spec;
  spec.title = "QEVSkorix";
  spec.proc = [&](Window* w, unsigned msg, uintptr_t wp, intptr_t lp) -> intptr_t {
    // Only notes the message and still passes it on; the default procedure is what turns the close
    // box into a destroy.
    if (msg == kMsgDestroy) destroyed = true;
    return DefaultWindowProc(w, msg, wp, lp);
  };
  Window* main = CreateMainWindow(spec);
  ShowWindow(main, true);
  // Owned by main, so it has to disappear with it although nothing closes it directly.
  Window* owned = CreateDialogWindow("WAIT", main, nullptr);
  ASSERT_TRUE(IsWindow(owned));
  driver.Close(main);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(IsWindow(main));
  EXPECT_FALSE(IsWindow(owned));
  EXPECT_EQ(GetWindowText(main), "");  // a stale handle fails harmlessly
}

// About 480 edits, as the hand marks entry has; the time it took is printed.
TEST(Windows, LargeGridDialogOpensWithEveryControl) {
  UiDriver driver;
  DialogTemplate grid;
  grid.name = "GRID";
  grid.caption = "Marks";
  grid.cx = 560;
  grid.cy = 330;
  for (int row = 0; row < 24; ++row)
    for (int col = 0; col < 20; ++col) {
      ControlTemplate c;
      c.kind = ControlKind::Edit;
      // Ids run row by row without gaps from 8000 to 8000 + 23 * 20 + 19 = 8479, which lets the
      // loop below fill all 480 by counting.
      c.id = 8000 + row * 20 + col;
      // Steps of 27 and 13 units leave 2 between the edits; the last one ends at 542 by 314,
      // inside the 560 by 330 dialog.
      c.x = 4 + col * 27;
      c.y = 4 + row * 13;
      c.cx = 25;
      c.cy = 11;
      grid.controls.push_back(c);
    }
  auto start = std::chrono::steady_clock::now();
  Window* d = CreateDialogFromTemplate(
      grid, nullptr, [](Window* w, unsigned msg, uintptr_t, intptr_t) -> intptr_t {
        if (msg == kMsgInitDialog)
          for (int i = 0; i < 480; ++i) SetItemInt(w, 8000 + i, i % 11);
        return 0;
      });
  driver.Pump();
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(DialogControls(d).size(), 480u);
  EXPECT_EQ(GetItemInt(d, 8000 + 479), 479 % 11);
  std::printf("480-control grid opened in %.1f ms\n", ms);
}

// A list of 360 rows whose texts are asked for when shown.
TEST(Windows, CallbackListViewOf360Rows) {
  UiDriver driver;
  int asked = 0;
  DialogTemplate t;
  t.name = "LIST360";
  t.caption = "Rows";
  t.cx = 200;
  t.cy = 150;
  ControlTemplate lvT;
  lvT.kind = ControlKind::ListView;
  lvT.id = 8026;
  lvT.cx = 200;
  lvT.cy = 150;
  lvT.style = kStyleFullRowSelect | kStyleSingleSel;
  t.controls.push_back(lvT);
  Window* d = CreateDialogFromTemplate(
      t, nullptr, [&](Window*, unsigned msg, uintptr_t, intptr_t lp) -> intptr_t {
        // Answers only requests for display data; the header's code is checked before the rest is
        // used, since other notifications come through the same message.
        if (msg != kMsgNotify) return 0;
        auto* info = reinterpret_cast<ListViewDisplayInfo*>(lp);
        if (info->header.code != kListViewGetDispInfo) return 0;
        ++asked;
        if (info->wantText)
          std::snprintf(info->text, info->textMax, "%d/%d", static_cast<int>(info->itemData),
                        info->subItem);
        // Alternates between the two images set below: item 3 gives index 1, icon 284.
        if (info->wantImage) info->image = info->item % 2;
        return 1;
      });
  Window* lv = GetItem(d, 8026);
  ListViewInsertColumn(lv, 0, "Element", 120);
  ListViewInsertColumn(lv, 1, "Value", 60, ColumnAlign::Right);
  int icons[] = {271, 284};
  ListViewSetImages(lv, icons, 2);
  ListViewSetItemCount(lv, 360);
  driver.Pump();
  EXPECT_EQ(ListViewItemCount(lv), 360);
  EXPECT_EQ(ListViewItemText(lv, 359, 1), "359/1");
  EXPECT_EQ(ListViewItemImage(lv, 3), 1);
  // Only what is on screen is asked for, however long the list.
  std::string png = support::BuildPath("list360.png");
  // Cleared so that onePaint holds the requests of the screenshot alone.
  asked = 0;
  ASSERT_TRUE(driver.Screenshot(d, png));
  const int onePaint = asked;
  EXPECT_GT(onePaint, 0);
  EXPECT_LT(onePaint, 360);
  // Scrolling through asks for what each paint shows, never the whole list.
  asked = 0;
  auto start = std::chrono::steady_clock::now();
  int steps = 0;
  for (int row = 0; row < 360; row += 12, ++steps) {
    ListViewEnsureVisible(lv, row);
    RedrawWindow(lv);
  }
  double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // The loop makes 30 steps, 360 / 12, so this allows 60 times onePaint: up to two paints' worth
  // for each step.
  EXPECT_LE(asked, 2 * steps * onePaint);
  // The last row asked for is 348, so the view must be near the end.
  EXPECT_GT(ListViewTopIndex(lv), 300);
  std::printf("360-row list scrolled through in %.1f ms, %d texts asked for\n", ms, asked);
  driver.SelectIndex(d, 8026, 200);
  EXPECT_EQ(ListViewSelected(lv), 200);
}

}  // namespace
}  // namespace skx::ui
