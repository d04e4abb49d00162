// Serial ports on termios. A port is a plain descriptor opened non-blocking;
// reads and writes wait through poll for at most the time they are given.
// The device-control fields keep the codes the channel sections are written
// in (parity 0 none, 1 odd, 2 even; stop bits 0 one, 2 two).
#pragma once

#include <cstdint>
#include <string>

namespace skx::net {

inline constexpr int kNoPort = -1;

inline constexpr uint8_t kParityNone = 0;
inline constexpr uint8_t kParityOdd = 1;
inline constexpr uint8_t kParityEven = 2;
inline constexpr uint8_t kOneStopBit = 0;
inline constexpr uint8_t kTwoStopBits = 2;

struct SerialSettings {
  int32_t baudRate = 0;
  uint8_t byteSize = 0;  // data bits, 5..8
  uint8_t parity = kParityNone;
  uint8_t stopBits = kOneStopBit;
  uint8_t binary = 0;       // no end-of-file character: always so here
  uint8_t parityCheck = 0;  // check the parity of received bytes
  uint8_t abortOnError = 0;
  uint8_t outxCtsFlow = 0;  // hardware flow control
  uint8_t outX = 0;         // software flow control, output
  uint8_t inX = 0;          // software flow control, input
  uint8_t xonChar = 0;
  uint16_t xonLimit = 0;
  uint16_t xoffLimit = 0;
};

// "/dev/ttyS<n-1>": the device of COM port n.
std::string DefaultSerialDevice(int portNumber);

// Opens the device (its program path, as a setting names it) for reading and
// writing, for this process alone, without making it the controlling
// terminal. -1 on failure (errno kept).
int OpenSerialPort(const std::string& devicePath);
void CloseSerialPort(int port);

// Puts the line into raw mode with the given speed, framing and flow
// control. False when the device refuses (or the speed is not one of the
// standard rates).
bool ApplySerialSettings(int port, const SerialSettings& settings);

// Raises DTR and RTS; devices without modem lines ignore it.
void RaiseModemLines(int port);

// Bytes received and not yet read; 0 on error.
int SerialBytesQueued(int port);

// Reads up to capacity bytes, waiting up to waitMs for the first; the count
// read, 0 when nothing came.
int ReadSerialPort(int port, void* buffer, int capacity, int waitMs);

// Writes all bytes unless the line stays blocked for waitMs; the count
// written.
int WriteSerialPort(int port, const void* bytes, int length, int waitMs);

}  // namespace skx::net
