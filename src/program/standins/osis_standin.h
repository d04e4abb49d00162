// Stand-in for the live data feed: its start, restart and the choice of the
// interface that gets the next messages. Every call is only logged.
#pragma once

#include <cstdint>

namespace skx::osis {

void StartOsis();
void RestartOsisChannels();
// kind 1: the private interface of that index, else the public one. 0.
int32_t SelectOsisChannel(int32_t kind, int32_t index);
// Back to all interfaces. 0.
int32_t ResetOsisChannelSelection();

}  // namespace skx::osis
