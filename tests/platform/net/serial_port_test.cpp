/*
 * Checks the serial port functions without hardware: the test writes and reads one end of a
 * pseudo-terminal while the code under test opens the other by its path. Settings are checked
 * twice, first as a termios structure filled in memory and then as read back from an open line.
 * The exchange tests follow the order open, apply settings, transfer, close; the settings come
 * before the transfer because a terminal not yet in raw mode would hold and alter bytes.
 */
#include "platform/net/serial_port.h"

#include "platform/net/serial_mode.h"
#include "platform/os/paths.h"
#include "support/pseudo_terminal.h"
#include "support/temp_folder.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace skx::net {
namespace {

TEST(SerialPort, DefaultDevicesCountFromZero) {
  // Port numbers start at 1 and device names at 0, so port 12 is ttyS11.
  EXPECT_EQ(DefaultSerialDevice(1), "/dev/ttyS0");
  EXPECT_EQ(DefaultSerialDevice(12), "/dev/ttyS11");
}

TEST(SerialPort, SettingsBecomeARawTerminalMode) {
  const struct {
    SerialSettings settings;
    speed_t speed;
    tcflag_t size;
    bool parity, odd, twoStops;
  } cases[] = {
      {{9600, 8, kParityNone, kOneStopBit}, B9600, CS8, false, false, false},
      {{19200, 7, kParityEven, kTwoStopBits}, B19200, CS7, true, false, true},
      {{115200, 8, kParityOdd, kOneStopBit}, B115200, CS8, true, true, false},
  };
  for (const auto& c : cases) {
    termios mode{};
    // These flags start set, so the checks below prove that SerialModeFor clears them and does not
    // merely leave zeros alone.
    mode.c_lflag = ICANON | ECHO;
    mode.c_iflag = IXON | IXOFF;
    ASSERT_TRUE(SerialModeFor(c.settings, &mode));
    EXPECT_EQ(::cfgetospeed(&mode), c.speed);
    EXPECT_EQ(::cfgetispeed(&mode), c.speed);
    EXPECT_EQ(mode.c_cflag & CSIZE, c.size);
    EXPECT_EQ((mode.c_cflag & PARENB) != 0, c.parity);
    EXPECT_EQ((mode.c_cflag & PARODD) != 0, c.odd);
    EXPECT_EQ((mode.c_cflag & CSTOPB) != 0, c.twoStops);
    EXPECT_EQ(mode.c_cflag & CRTSCTS, 0u);
    EXPECT_EQ(mode.c_iflag & (IXON | IXOFF), 0u);
    EXPECT_EQ(mode.c_lflag & (ICANON | ECHO), 0u);
  }
  termios mode{};
  // No termios speed constant exists for 12345 baud, so the conversion fails rather than picking a
  // nearby speed.
  EXPECT_FALSE(SerialModeFor({12345, 8, kParityNone, kOneStopBit}, &mode));
}

TEST(SerialPort, SettingsReachTheLine) {
  skx::support::PseudoTerminal pty;
  ASSERT_FALSE(pty.path.empty());
  const int port = OpenSerialPort(pty.path);
  ASSERT_GE(port, 0);
  ASSERT_TRUE(ApplySerialSettings(port, {19200, 8, kParityNone, kTwoStopBits}));
  termios mode{};
  ASSERT_EQ(::tcgetattr(port, &mode), 0);
  EXPECT_EQ(::cfgetospeed(&mode), static_cast<speed_t>(B19200));
  EXPECT_NE(mode.c_cflag & CSTOPB, 0u);
  EXPECT_EQ(mode.c_lflag & (ICANON | ECHO), 0u);
  EXPECT_FALSE(ApplySerialSettings(port, {12345, 8, kParityNone, kOneStopBit}));
  RaiseModemLines(port);  // a pseudo-terminal has no modem lines: no harm done
  CloseSerialPort(port);
}

TEST(SerialPort, BytesBothWaysAndAnEmptyRead) {
  skx::support::PseudoTerminal pty;
  ASSERT_FALSE(pty.path.empty());
  const int port = OpenSerialPort(pty.path);
  ASSERT_GE(port, 0);
  ASSERT_TRUE(ApplySerialSettings(port, {9600, 8, kParityNone, kOneStopBit}));

  char buffer[16] = {};
  EXPECT_EQ(SerialBytesQueued(port), 0);
  // Nothing has been sent yet, so the read gives up after its short wait and reports 0 bytes.
  EXPECT_EQ(ReadSerialPort(port, buffer, sizeof buffer, 10), 0);

  // The four bytes hold no line end; in canonical mode the read below would wait for one.
  ASSERT_EQ(::write(pty.fd, "\x02hi\x03", 4), 4);
  EXPECT_EQ(ReadSerialPort(port, buffer, sizeof buffer, 2000), 4);
  EXPECT_EQ(std::string(buffer, 4), "\x02hi\x03");

  // Raw mode: a CR and a zero byte go through unchanged.
  ASSERT_EQ(WriteSerialPort(port, "ok\r\0", 4, 1000), 4);
  char echo[8] = {};
  int got = 0;
  // The bytes may arrive in pieces, so reads are gathered until four are in; the limit of 100
  // tries ends the loop if they never come.
  for (int i = 0; i < 100 && got < 4; ++i) {
    const ssize_t n = ::read(pty.fd, echo + got, sizeof echo - got);
    if (n > 0) got += static_cast<int>(n);
  }
  // The explicit length keeps the zero byte in the comparison; a plain literal would end after
  // three characters.
  EXPECT_EQ(std::string(echo, got), std::string("ok\r\0", 4));
  CloseSerialPort(port);
}

// The device's setting is program text: a link to the line in a folder
// named with a letter beyond ASCII ("wé") opens the line.
TEST(SerialPort, ADeviceNamedInAnAccentedFolderOpens) {
  skx::support::PseudoTerminal pty;
  ASSERT_FALSE(pty.path.empty());
  skx::support::TempFolder folder;
  std::filesystem::create_directory(folder.Native("w\xE9"));
  std::filesystem::create_symlink(pty.path, folder.Native("w\xE9/line"));
  const int port = OpenSerialPort(folder.File("w\xE9/line"));
  EXPECT_GE(port, 0) << std::strerror(errno);
  if (port >= 0) CloseSerialPort(port);
}

TEST(SerialPort, MissingDeviceFailsToOpen) {
  EXPECT_EQ(OpenSerialPort("/dev/no-such-serial-port"), -1);
}

}  // namespace
}  // namespace skx::net
