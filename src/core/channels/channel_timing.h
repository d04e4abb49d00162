// The waits of the channel layer, replaceable so that tests run without
// sleeping: the pauses of the terminal-server script, the keep-alive
// interval, a server's looks at its link, and how long a close waits for a
// thread.
#pragma once

#include <functional>

namespace skx {

struct ChannelTiming {
  int closeWaitMs = 1000;          // CloseChannel waits this long for each thread
  int keepAliveIntervalMs = 1000;  // between two keep-alive bytes
  int serialWaitMs = 1000;         // a serial read or write waits this long
  int termServerPort = 23;         // the terminal server's telnet port
  // How often a server that holds a link looks for another peer knocking
  // and for silence from its own.
  int heldSlotLookMs = 250;
  std::function<void(int ms)> pause;  // empty: the calling thread sleeps
};

// Replaces the timing; returns the old one. Set it before channels open.
ChannelTiming SetChannelTiming(ChannelTiming timing);
const ChannelTiming& CurrentChannelTiming();

// Pauses the calling thread through the timing's pause.
void ChannelPause(int ms);

}  // namespace skx
