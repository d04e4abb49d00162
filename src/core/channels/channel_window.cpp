/*
 * Carries a channel's notification or timer request to its owner window, or to a replacement hook
 * when one is set. Each request works on its own copy of the hooks, taken under HooksMutex, so a
 * hook runs with that mutex free and may itself replace the hooks.
 */
#include "core/channels/channel_window.h"

#include <mutex>
#include <utility>

#include "platform/ui/app.h"
#include "platform/ui/messaging.h"
#include "platform/ui/timers.h"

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
  return ui::PostMessage(owner, MSG_COMM_NOTIFY, session, reinterpret_cast<intptr_t>(channel));
}

void StartOwnerTimer(ui::Window* owner, uint32_t id, uint32_t milliseconds) {
  const ChannelWindowHooks hooks = CurrentHooks();
  if (hooks.setTimer) {
    hooks.setTimer(owner, id, milliseconds);
    return;
  }
  // Timers belong to the user-interface thread; a worker asks it there.
  ui::RunOnUiThread(
      [owner, id, milliseconds] {
        // The values are captured by copy, so they stay valid even if this runs after
        // StartOwnerTimer has returned.
        ui::SetTimer(owner, static_cast<int>(id), static_cast<int>(milliseconds));
      },
      false);
}

}  // namespace skx
