#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string>

#include "channel_fixture.h"
#include "core/channels/channel_config.h"
#include "core/channels/channel_io.h"
#include "core/channels/channel_session.h"
#include "support/pseudo_terminal.h"

namespace skx {
namespace {

std::string SerialReceived;

intptr_t ReadSerial(ui::Window* window, unsigned, uintptr_t, intptr_t lParam) {
  char buffer[3];  // small on purpose: the rest comes with the next notification
  const int n = ReadChannel(window, buffer, sizeof buffer, reinterpret_cast<Channel*>(lParam));
  if (n > 0) SerialReceived.append(buffer, static_cast<size_t>(n));
  return 0;
}

using SerialChannel = ChannelTest;

TEST_F(SerialChannel, SettingsAppliedAndBytesBothWays) {
  support::PseudoTerminal device;  // the test plays the device
  ASSERT_FALSE(device.path.empty());
  Ini("IRJudge1", "Portnum", "3");
  Ini("IRJudge1", "Device", device.path);
  Ini("IRJudge1", "Baudrate", "19200");
  Ini("IRJudge1", "Stopbits", "2");
  Channel channel;
  ASSERT_EQ(ConfigureChannel(&channel, "IRJudge1", 1), 0);
  channel.receiveCallback = ReadSerial;
  ASSERT_EQ(OpenChannel(&channel), 1);
  EXPECT_EQ(channel.inUse, 1);

  termios mode{};
  ASSERT_EQ(::tcgetattr(channel.portHandle, &mode), 0);
  EXPECT_EQ(::cfgetospeed(&mode), static_cast<speed_t>(B19200));
  EXPECT_NE(mode.c_cflag & CSTOPB, 0u);
  EXPECT_EQ(mode.c_lflag & ICANON, 0u);

  SerialReceived.clear();
  ASSERT_EQ(::write(device.fd,
                    "\x02"
                    "J1:5.0\x03",
                    8),
            8);
  ASSERT_TRUE(WaitUntil([&] {
    Pump();
    return SerialReceived.size() >= 8;
  }));
  EXPECT_EQ(SerialReceived,
            "\x02"
            "J1:5.0\x03");

  WriteChannelText(&channel, "ACK\r");
  WriteChannelChar(&channel, 0);
  std::string echo;
  WaitUntil([&] {
    char buffer[16];
    const ssize_t n = ::read(device.fd, buffer, sizeof buffer);
    if (n > 0) echo.append(buffer, static_cast<size_t>(n));
    return echo.size() >= 5;
  });
  EXPECT_EQ(echo, std::string("ACK\r\0", 5));

  CloseChannel(&channel);
  EXPECT_EQ(channel.portHandle, -1);
  EXPECT_EQ(Pump(), 0);
}

TEST_F(SerialChannel, MissingDeviceFailsToOpen) {
  Ini("IRJudge2", "Portnum", "2");
  Ini("IRJudge2", "Device", "/dev/no-such-port");
  Channel channel;
  ASSERT_EQ(ConfigureChannel(&channel, "IRJudge2", 1), 0);
  EXPECT_EQ(OpenChannel(&channel), 0);
  EXPECT_TRUE(Logged("IRJudge2 Opening Communication Port /dev/no-such-port", true));
  EXPECT_EQ(channel.running, 0);
  CloseChannel(&channel);
}

// What the owner read last, and whether the line stood still before it.
std::string PausedReceived;
bool PausedBefore = false;

intptr_t ReadWithPause(ui::Window* window, unsigned, uintptr_t, intptr_t lParam) {
  char buffer[64];
  bool afterPause = false;
  const int n = ReadChannel(window, buffer, sizeof buffer, reinterpret_cast<Channel*>(lParam),
                            nullptr, &afterPause);
  if (n > 0) {
    PausedReceived.append(buffer, static_cast<size_t>(n));
    PausedBefore = afterPause;
  }
  return 0;
}

// An owner that watches for pauses hears of a line that stood silent for
// the watched time after its last read, with the bytes that came next;
// bytes that follow sooner come without.
TEST_F(SerialChannel, ALineThatStoodStillIsReportedWithTheNextBytes) {
  support::PseudoTerminal device;
  ASSERT_FALSE(device.path.empty());
  Ini("IRJudge1", "Portnum", "3");
  Ini("IRJudge1", "Device", device.path);
  Channel channel;
  ASSERT_EQ(ConfigureChannel(&channel, "IRJudge1", 1), 0);
  channel.receiveCallback = ReadWithPause;
  channel.pauseWatchMs = 600000;  // no pause can be seen before the bytes come
  ASSERT_EQ(OpenChannel(&channel), 1);
  const auto session = channel.session.get();
  const auto receive = [&](const char* bytes) {
    PausedReceived.clear();
    const size_t size = std::char_traits<char>::length(bytes);
    EXPECT_EQ(::write(device.fd, bytes, size), static_cast<ssize_t>(size));
    return WaitUntil([&] {
      Pump();
      return PausedReceived.size() >= size;
    });
  };
  ASSERT_TRUE(receive("M0501"));
  EXPECT_FALSE(PausedBefore);
  ASSERT_TRUE(receive("7"));
  EXPECT_FALSE(PausedBefore);

  // A short watch from the next read on; the line then stays silent.
  {
    std::lock_guard<std::mutex> lock(session->mutex);
    channel.pauseWatchMs = 20;
  }
  char none;
  EXPECT_EQ(ReadChannel(nullptr, &none, 1, &channel), 0);
  ASSERT_TRUE(WaitUntil([&] {
    std::lock_guard<std::mutex> lock(session->mutex);
    return session->pauseSeen;
  }));
  EXPECT_EQ(ReadChannel(nullptr, &none, 1, &channel), 0);  // nothing read: the pause stays
  ASSERT_TRUE(receive("M05017.25\r\n"));
  EXPECT_TRUE(PausedBefore);
  EXPECT_EQ(PausedReceived, "M05017.25\r\n");
  CloseChannel(&channel);
}

}  // namespace
}  // namespace skx
