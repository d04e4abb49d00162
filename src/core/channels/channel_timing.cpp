/*
 * Holds the one timing record that CurrentChannelTiming and ChannelPause read.
 */
#include "core/channels/channel_timing.h"

#include <chrono>
#include <thread>
#include <utility>

namespace skx {
namespace {

ChannelTiming& Timing() {
  static ChannelTiming timing;
  return timing;
}

}  // namespace

ChannelTiming SetChannelTiming(ChannelTiming timing) {
  // After the swap the parameter holds the old timing, which a caller can pass back later to
  // restore it.
  std::swap(Timing(), timing);
  return timing;
}

const ChannelTiming& CurrentChannelTiming() { return Timing(); }

void ChannelPause(int ms) {
  if (ms <= 0) return;
  if (Timing().pause) {
    Timing().pause(ms);
  } else {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
}

}  // namespace skx
