// The terminal mode that stands for a serial port's device-control block.
// Kept apart from the port so that the mode can be checked on its own:
// pseudo-terminals accept any speed and stop bits but always report eight
// data bits without parity.
#pragma once

#include <termios.h>

#include "platform/net/serial_port.h"

namespace skx::net {

// Turns mode into a raw line with the settings' speed, framing and flow
// control. False when the speed is not one of the standard rates.
bool SerialModeFor(const SerialSettings& settings, termios* mode);

}  // namespace skx::net
