#include "core/channels/channel_window.h"

#include <mutex>
#include <utility>

#include "core/log/log.h"

namespace skx {
namespace {

std::mutex HooksMutex;
ChannelWindowHooks Hooks;

ChannelWindowHooks CurrentHooks() {
  std::lock_guard<std::mutex> lock(HooksMutex);
  return Hooks;
}

}  // namespace

ChannelWindowHooks SetChannelWindowHooks(ChannelWindowHooks hooks) {
  std::lock_guard<std::mutex> lock(HooksMutex);
  std::swap(Hooks, hooks);
  return hooks;
}

bool PostChannelNotify(ui::Window* owner, uint32_t session, Channel* channel) {
  const ChannelWindowHooks hooks = CurrentHooks();
  if (hooks.post) return hooks.post(owner, session, channel);
  // Stand-in until the window kit is linked in.
  LogMessage(0, LOG_GROUP_CHANNEL, LOG_DEBUG, 0, "%s: data waiting", channel->section);
  return false;
}

void StartOwnerTimer(ui::Window* owner, uint32_t id, uint32_t milliseconds) {
  const ChannelWindowHooks hooks = CurrentHooks();
  if (hooks.setTimer) {
    hooks.setTimer(owner, id, milliseconds);
    return;
  }
  LogMessage(0, LOG_GROUP_CHANNEL, LOG_DEBUG, 0, "timer %u of %u ms", id, milliseconds);
}

}  // namespace skx
