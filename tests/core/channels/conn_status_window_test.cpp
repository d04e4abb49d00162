/*
 * Tests the connection status window from its first opening to its closing, using a driver that
 * advances time by hand. Channels are registered first, and the window then fills its list from
 * the registry at each timer tick. The steps build on one another, because the same window is used
 * throughout and closing it cannot be undone.
 */
#include "core/channels/conn_status_window.h"

#include <gtest/gtest.h>

#include <string>

#include "core/channels/channel_registry.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/list_view.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "support/build_folders.h"

namespace skx {
namespace {

Channel Named(const char* name) {
  Channel channel;
  CopyText(channel.section, name);
  CopyText(channel.alias, name);
  return channel;
}

// One test: the window is made once and kept until it is destroyed.
TEST(ConnStatusWindow, ListsRegisteredChannelsAndRefreshesTwiceASecond) {
  ui::testing::UiDriver driver;
  Channel slots[8] = {Named("CalcBackup1"), Named("F1"),       Named("F2"), Named("F3"),
                      Named("F4"),          Named("IRJudge1"), Named("F6"), Named("DBSync1")};
  for (Channel& channel : slots) RegisterChannel(&channel);
  // Withdraws the channels when the test ends, also when an ASSERT leaves it early. Declared after
  // slots, it is destroyed first, so the registry does not keep pointers to dead stack objects.
  struct Unregister {
    Channel* slots;
    ~Unregister() {
      for (int i = 0; i < 8; ++i) UnregisterChannel(&slots[i]);
    }
  } unregister{slots};
  // Leaves slots 0, 5 and 7 registered. They must appear in rows 0, 1 and 2, so gaps between
  // registered channels may not show as empty rows.
  for (int i : {1, 2, 3, 4, 6}) UnregisterChannel(&slots[i]);
  Channel& backup = slots[0];
  backup.isServer = 1;
  backup.tcpPort = 4711;
  backup.linkUp = 1;
  Channel& judge = slots[5];
  CopyText(judge.alias, "Judges line");
  Channel& sync = slots[7];
  sync.tcpPort = 5001;
  net::ParseDottedAddress("10.0.0.7", &sync.peerAddress.address);

  EXPECT_EQ(OpenConnStatusWindow(nullptr), 0);
  ui::Window* window = ConnStatusWindow();
  ASSERT_NE(window, nullptr);
  ui::Window* list = ui::GetItem(window, CONN_STATUS_LIST_ID);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(ui::GetWindowText(window), "Connection Status");
  EXPECT_EQ(ui::ListViewItemCount(list), CHANNEL_REGISTRY_SLOTS);
  EXPECT_EQ(ui::ListViewColumnCount(list), 4);
  EXPECT_EQ(ui::ListViewColumnWidth(list, 0), 120);
  EXPECT_EQ(ui::ListViewColumnWidth(list, 3), 60);
  // Cleared until the first tick.
  EXPECT_EQ(driver.Cell(window, CONN_STATUS_LIST_ID, 0, 0), "");
  EXPECT_EQ(ui::ListViewItemImage(list, 0), CONN_ICON_EMPTY);

  driver.Advance(CONN_STATUS_REFRESH_MS);
  // The second row shows the alias "Judges line" and not the section name IRJudge1. Port texts end
  // with a blank, and a channel without a port is still listed, with 0.
  const char* expected[3][4] = {{"CalcBackup1", "IP 0.0.0.0", "Server", "4711 "},
                                {"Judges line", "IP 0.0.0.0", "Client", "0 "},
                                {"DBSync1", "IP 10.0.0.7", "Client", "5001 "}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      EXPECT_EQ(driver.Cell(window, CONN_STATUS_LIST_ID, row, column), expected[row][column])
          << row << "," << column;
    }
  }
  EXPECT_EQ(ui::ListViewItemImage(list, 0), CONN_ICON_LINK_UP);
  EXPECT_EQ(ui::ListViewItemImage(list, 1), CONN_ICON_LINK_DOWN);
  for (int row = 3; row < CHANNEL_REGISTRY_SLOTS; ++row) {
    EXPECT_EQ(ui::ListViewItemImage(list, row), CONN_ICON_EMPTY) << row;
  }
  EXPECT_TRUE(driver.Screenshot(window, support::BuildPath("conn_status.png")));

  // A link that comes up shows at the next tick, not before.
  sync.linkUp = 1;
  // One millisecond short of the next tick the old icon must remain, which shows that the list is
  // redrawn by the timer and not by the change itself.
  driver.Advance(CONN_STATUS_REFRESH_MS - 1);
  EXPECT_EQ(ui::ListViewItemImage(list, 2), CONN_ICON_LINK_DOWN);
  driver.Advance(1);
  EXPECT_EQ(ui::ListViewItemImage(list, 2), CONN_ICON_LINK_UP);

  // Escape ends the refresh; the window is not made again.
  driver.Key(window, CONN_STATUS_LIST_ID, ui::kKeyEscape);
  EXPECT_FALSE(ui::HasTimer(window, CONN_STATUS_TIMER_ID));
  EXPECT_FALSE(ui::IsWindowVisible(window));
  // Opening again still reports 0 and the handle stays the same, but the window remains hidden, so
  // success here does not mean that anything is visible.
  EXPECT_EQ(OpenConnStatusWindow(nullptr), 0);
  EXPECT_EQ(ConnStatusWindow(), window);
  EXPECT_FALSE(ui::IsWindowVisible(window));
}

}  // namespace
}  // namespace skx
