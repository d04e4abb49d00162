/*
 * Translates serial port settings into termios flags. The baud rate is looked up first, then the
 * mode is made raw and the framing and flow control bits are set on top, so the order of the steps
 * matters.
 */
#include "platform/net/serial_mode.h"

namespace skx::net {
namespace {

bool SpeedOf(int32_t baud, speed_t* speed) {
  // The termios speed constants need not equal the baud numbers, hence the table: 9600 gives
  // B9600, while 14400 is not found.
  static const struct {
    int32_t baud;
    speed_t speed;
  } kSpeeds[] = {{300, B300},      {600, B600},       {1200, B1200},     {2400, B2400},
                 {4800, B4800},    {9600, B9600},     {19200, B19200},   {38400, B38400},
                 {57600, B57600},  {115200, B115200}, {230400, B230400}, {460800, B460800},
                 {921600, B921600}};
  for (const auto& entry : kSpeeds) {
    if (entry.baud == baud) {
      *speed = entry.speed;
      return true;
    }
  }
  return false;
}

tcflag_t SizeFlag(uint8_t byteSize) {
  switch (byteSize) {
    case 5:
      return CS5;
    case 6:
      return CS6;
    case 7:
      return CS7;
    // Sizes other than 5 to 7 count as eight bits.
    default:
      return CS8;
  }
}

}  // namespace

bool SerialModeFor(const SerialSettings& settings, termios* mode) {
  speed_t speed;
  // Checked before the first change, so on false the mode is untouched.
  if (!SpeedOf(settings.baudRate, &speed)) return false;
  ::cfmakeraw(mode);
  ::cfsetispeed(mode, speed);
  ::cfsetospeed(mode, speed);
  // The size bits must be cleared first: cfmakeraw sets CS8, and CS7 added to it would still read
  // as CS8.
  mode->c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  // CLOCAL ignores the modem status lines; CREAD enables the receiver.
  mode->c_cflag |= SizeFlag(settings.byteSize) | CLOCAL | CREAD;
  // PARENB alone means even parity; PARODD turns it to odd.
  if (settings.parity == kParityEven || settings.parity == kParityOdd) mode->c_cflag |= PARENB;
  if (settings.parity == kParityOdd) mode->c_cflag |= PARODD;
  if (settings.stopBits == kTwoStopBits) mode->c_cflag |= CSTOPB;
  if (settings.outxCtsFlow) mode->c_cflag |= CRTSCTS;
  mode->c_iflag &= ~(INPCK | IXON | IXOFF | IXANY);
  if (settings.parityCheck && (mode->c_cflag & PARENB)) mode->c_iflag |= INPCK;
  if (settings.outX) mode->c_iflag |= IXON;
  if (settings.inX) mode->c_iflag |= IXOFF;
  mode->c_cc[VSTART] = settings.xonChar;
  // With both at zero a read returns at once with the bytes at hand, possibly none.
  mode->c_cc[VMIN] = 0;
  mode->c_cc[VTIME] = 0;
  return true;
}

}  // namespace skx::net
