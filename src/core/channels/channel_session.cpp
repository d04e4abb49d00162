/*
 * Ends a session's thread within a bounded wait: it is joined once it has reported its end, and
 * detached otherwise.
 */
#include "core/channels/channel_session.h"

#include <chrono>

namespace skx {

void FinishThread(ChannelSession& session, std::thread& thread, const bool& ended, int waitMs) {
  if (!thread.joinable()) return;
  // A thread cannot join itself, so it is detached.
  if (thread.get_id() == std::this_thread::get_id()) {
    thread.detach();
    return;
  }
  bool done;
  {
    std::unique_lock<std::mutex> lock(session.mutex);
    done = session.changed.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return ended; });
  }
  if (done) {
    thread.join();
  } else {
    thread.detach();
  }
}

}  // namespace skx
