/*
 * Checks the window helpers on a real list view, taken from a dialog template, and the busy
 * cursor. Each test first makes its own UiDriver and only then creates windows or changes the
 * cursor. Results are read back through the ui functions, not just from return values.
 */
#include "core/winhelp/window_helpers.h"

#include <gtest/gtest.h>

#include "platform/ui/dialog.h"
#include "platform/ui/list_view.h"
#include "platform/ui/screen.h"
#include "platform/ui/templates.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"

namespace skx {
namespace {

using ui::testing::UiDriver;

TEST(WindowHelpers, ColumnsFromTableSkipUnusedEntries) {
  UiDriver driver;
  ui::Window* d = ui::CreateDialogWindow("CONNSTATUS_DLG", nullptr, nullptr);
  ui::Window* lv = ui::GetItem(d, 2318);
  const ListColumn table[] = {{1, "Name", 120, LIST_COLUMN_LEFT},
                              {0, "Unused", 50, LIST_COLUMN_LEFT},
                              {1, "Port", 60, LIST_COLUMN_RIGHT}};
  // The result 1 is not the number of columns, as two are inserted. The skipped entry leaves no
  // gap: "Port" is third in the table but becomes column 1. A null window gives 0.
  EXPECT_EQ(InsertListViewColumns(lv, table, 3), 1);
  ASSERT_EQ(ui::ListViewColumnCount(lv), 2);
  EXPECT_EQ(ui::ListViewColumnWidth(lv, 1), 60);
  EXPECT_EQ(InsertListViewColumns(nullptr, table, 3), 0);
}

TEST(WindowHelpers, StyleToggleTwiceRestoresAndViewMode) {
  UiDriver driver;
  ui::Window* d = ui::CreateDialogWindow("CONNSTATUS_DLG", nullptr, nullptr);
  ui::Window* lv = ui::GetItem(d, 2318);
  uint32_t before = ui::GetWindowStyle(lv);
  // A last argument of 0 flips the given bits, so a second call restores the style. With 1 the
  // bits are set, and repeating the call changes nothing.
  ChangeWindowStyle(lv, ui::kStyleGridLines | ui::kStyleNoHeader, 0);
  EXPECT_EQ(ui::GetWindowStyle(lv), before ^ (ui::kStyleGridLines | ui::kStyleNoHeader));
  ChangeWindowStyle(lv, ui::kStyleGridLines | ui::kStyleNoHeader, 0);
  EXPECT_EQ(ui::GetWindowStyle(lv), before);
  ChangeWindowStyle(lv, ui::kStyleDisabled, 1);
  ChangeWindowStyle(lv, ui::kStyleDisabled, 1);
  EXPECT_FALSE(ui::IsWindowEnabled(lv));
  SetListViewMode(lv, 3);
  EXPECT_EQ(ui::ListViewMode(lv), 3);
  SetListViewMode(lv, 1);
  EXPECT_EQ(ui::ListViewMode(lv), 1);
}

TEST(WindowHelpers, BusyCursor) {
  UiDriver driver;
  EXPECT_EQ(BeginBusyCursor(), 0);
  EXPECT_EQ(BusyCursorFlag, 1);
  EXPECT_TRUE(ui::WaitCursorShown());
  // Begin calls do not nest: one End clears the flag and the cursor after two Begins, and an extra
  // End does no harm.
  BeginBusyCursor();
  EXPECT_EQ(EndBusyCursor(), 0);
  EXPECT_EQ(BusyCursorFlag, 0);
  EXPECT_FALSE(ui::WaitCursorShown());
  EndBusyCursor();
  EXPECT_FALSE(ui::WaitCursorShown());
}

}  // namespace
}  // namespace skx
