// The channel layer's two needs of the owner window: a posted notification
// and the reconnect timer. Both may be asked for on a worker thread.
#pragma once

#include <cstdint>
#include <functional>

#include "core/channels/channel.h"

namespace skx {

// Posts MSG_COMM_NOTIFY to the owner window; wParam carries the session
// number so that a notification of an earlier session can be told apart.
bool PostChannelNotify(ui::Window* owner, uint32_t session, Channel* channel);

// Starts (or restarts) the owner window's timer.
void StartOwnerTimer(ui::Window* owner, uint32_t id, uint32_t milliseconds);

// Replacements for tests that run channels without windows. Empty members
// use the real windows.
struct ChannelWindowHooks {
  std::function<bool(ui::Window* owner, uint32_t session, Channel* channel)> post;
  std::function<void(ui::Window* owner, uint32_t id, uint32_t milliseconds)> setTimer;
};
ChannelWindowHooks SetChannelWindowHooks(ChannelWindowHooks hooks);

}  // namespace skx
