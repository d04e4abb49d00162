#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "channel_fixture.h"
#include "core/channels/channel_config.h"
#include "core/channels/channel_io.h"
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

}  // namespace
}  // namespace skx
