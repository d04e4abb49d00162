// The set-up of a serial line of a terminal server, before a channel that
// reaches its outside system through that line connects.
#pragma once

#include "core/channels/channel.h"

namespace skx {

// Logs in to the terminal server over telnet and sets the line numbered
// `portNumber` to the channel's speed and parity. The log-in comes from the
// channel's section ("TermServerUser", "TermServerPassword"), else from the
// defaults file; it is never logged.
void ConfigureTermServerLine(Channel* channel);

}  // namespace skx
