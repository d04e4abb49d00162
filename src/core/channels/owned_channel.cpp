/*
 * Puts a channel to work and takes it down in a fixed order: the owner's fields are set before
 * OpenChannel runs.
 */
#include "core/channels/owned_channel.h"

#include "core/channels/channel_config.h"
#include "core/channels/channel_io.h"
#include "core/channels/channel_registry.h"
#include "core/util/text_copy.h"

namespace skx {

int OpenOwnedChannel(Channel* channel, ChannelReceiveCallback callback, ui::Window* owner,
                     const char* label, uint32_t displayId) {
  RegisterChannel(channel);
  channel->receiveCallback = callback;
  channel->ownerWindow = owner;
  channel->inUse = 1;
  DescribeChannel(channel, label, displayId);
  return OpenChannel(channel);
}

void CloseOwnedChannel(Channel* channel, bool keepConfigs) {
  char configs[sizeof channel->configs];
  CopyText(configs, channel->configs);
  CloseChannel(channel);
  // Has to come before ClearChannel, because the registry finds the slots by the channel's section
  // and alias.
  UnregisterChannel(channel);
  ClearChannel(channel);
  if (keepConfigs) CopyText(channel->configs, configs);
}

}  // namespace skx
