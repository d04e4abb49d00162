// The steps every owner takes to put a configured channel to work and to
// take it down again: the channels of the judges' system, the database
// synchronisation and the backup mirror open and close theirs alike.
#pragma once

#include <cstdint>

#include "core/channels/channel.h"

namespace skx {

// Registers the channel for the connection status window, names its
// receive callback and owner window, marks it in use, describes it in the
// log under the label and opens it: OpenChannel's result.
int OpenOwnedChannel(Channel* channel, ChannelReceiveCallback callback, ui::Window* owner,
                     const char* label, uint32_t displayId);

// Closes, unregisters and clears the channel. With keepConfigs its
// "Configs" text survives the clearing (a restart asks it again).
void CloseOwnedChannel(Channel* channel, bool keepConfigs = false);

}  // namespace skx
