// Channels with a real owner window: notifications posted from the worker
// and the reconnect timer on the window after the peer went, without a box.
#include <gtest/gtest.h>

#include <string>

#include "channel_fixture.h"
#include "core/channels/channel_config.h"
#include "core/channels/channel_io.h"
#include "core/channels/channel_session.h"
#include "core/util/message_box.h"
#include "platform/net/tcp_socket.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/timers.h"
#include "platform/uitest/driver.h"

namespace skx {
namespace {

Channel OwnedChannel;
std::string OwnerReceived;
int Reconnects = 0;

intptr_t OwnerRead(ui::Window* window, unsigned, uintptr_t, intptr_t lParam) {
  char buffer[64];
  const int n = ReadChannel(window, buffer, sizeof buffer, reinterpret_cast<Channel*>(lParam));
  if (n > 0) OwnerReceived.append(buffer, static_cast<size_t>(n));
  return 0;
}

// The owner's window procedure as the judges' line window has it.
intptr_t OwnerProc(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  if (message == MSG_COMM_NOTIFY) return DispatchChannelNotify(window, message, wParam, lParam);
  if (message == ui::kMsgTimer && wParam == RECONNECT_TIMER_ID) {
    ui::KillTimer(window, RECONNECT_TIMER_ID);
    ++Reconnects;
    OpenChannel(&OwnedChannel);
    return 0;
  }
  return ui::DefaultWindowProc(window, message, wParam, lParam);
}

class OwnerWindow : public ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    SetChannelWindowHooks({});  // the real window this time
    // What start-up registers: core boxes become boxes of the window kit.
    SetMessageBoxHook([](const char* text, const char* caption, BoxIcon) {
      ui::ShowMessageBox(nullptr, text, caption, ui::kBoxIconError);
    });
    OwnerReceived.clear();
    Reconnects = 0;
  }
  void TearDown() override {
    CloseChannel(&OwnedChannel);
    ClearChannel(&OwnedChannel);
    ChannelTest::TearDown();
  }
  // Lets the window kit handle what the threads posted until cond holds.
  bool PumpUntil(ui::testing::UiDriver& driver, const std::function<bool()>& cond) {
    return WaitUntil([&] {
      driver.Pump();
      return cond();
    });
  }
};

TEST_F(OwnerWindow, NotificationsAndTimerThroughTheWindowKitWithoutABoxWhenThePeerGoes) {
  ui::testing::UiDriver driver;
  ui::Window* owner = ui::CreateMessageWindow(OwnerProc);
  TestListener server;
  Ini("IRJudge1", "Portnum", "1");
  Ini("IRJudge1", "IPPort", std::to_string(server.port));
  Ini("IRJudge1", "IPAddress", "127.0.0.1");
  Ini("IRJudge1", "ReconnectInterval", "3000");
  ASSERT_EQ(ConfigureChannel(&OwnedChannel, "IRJudge1", 1), 0);
  OwnedChannel.receiveCallback = OwnerRead;
  OwnedChannel.ownerWindow = owner;
  OwnedChannel.inUse = 1;
  ASSERT_EQ(OpenChannel(&OwnedChannel), 1);
  int peer = server.Accept();
  ASSERT_GE(peer, 0);

  ASSERT_EQ(net::SendBytes(peer,
                           "\x02"
                           "E1\x03",
                           4),
            4);
  EXPECT_TRUE(PumpUntil(driver, [] { return OwnerReceived.size() >= 4; }));
  EXPECT_EQ(OwnerReceived,
            "\x02"
            "E1\x03");

  // The peer goes: a line in the log, no box (the driver fails on one), and
  // the reconnect timer runs on the owner window.
  net::CloseSocket(peer);
  ASSERT_TRUE(PumpUntil(driver, [&] { return ui::HasTimer(owner, RECONNECT_TIMER_ID); }));
  const auto session = OwnedChannel.session.get();
  ASSERT_TRUE(PumpUntil(driver, [&] {
    std::lock_guard<std::mutex> lock(session->mutex);
    return session->workerEnded;
  }));
  driver.Pump();
  driver.Advance(2999);
  EXPECT_EQ(Reconnects, 0);
  driver.Advance(1);
  EXPECT_EQ(Reconnects, 1);
  peer = server.Accept();
  ASSERT_GE(peer, 0);
  EXPECT_EQ(OwnedChannel.linkUp, 1);
  ASSERT_EQ(net::SendBytes(peer, "E2", 2), 2);
  EXPECT_TRUE(PumpUntil(driver, [] { return OwnerReceived.size() >= 6; }));
  EXPECT_EQ(OwnerReceived.substr(4), "E2");
  CloseChannel(&OwnedChannel);
  net::CloseSocket(peer);
  driver.Pump();
  ui::DestroyWindow(owner);
}

}  // namespace
}  // namespace skx
