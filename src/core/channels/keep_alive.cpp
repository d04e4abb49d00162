/*
 * Runs a thread that sends a zero byte at each interval while the channel is connected and its
 * link is up. Starting, stopping and the thread share one KeepAliveRun: StopKeepAlive sets its
 * stop flag under the session's mutex and signals `changed`; the thread leaves its loop, sets
 * `ended` and signals back, which is what FinishThread waits for.
 */
#include "core/channels/keep_alive.h"

#include <chrono>
#include <mutex>

#include "core/channels/channel_session.h"
#include "core/channels/channel_timing.h"
#include "core/channels/tcp_link.h"
#include "core/settings/settings.h"
#include "platform/os/ini.h"

namespace skx {

void StartKeepAlive(Channel* channel) {
  const std::shared_ptr<ChannelSession> session = channel->session.get();
  if (!session) return;
  StopKeepAlive(channel);
  if (os::IniReadInt(IniFilePath, "General", "KeepAlive", 0) != 1) return;
  auto run = std::make_shared<KeepAliveRun>();
  std::lock_guard<std::mutex> lock(session->mutex);
  session->keepAlive = run;
  // The new thread needs the mutex held here for its first check, so run->thread is assigned
  // before it gets any further.
  run->thread = std::thread(KeepAliveThread, channel, session, run);
}

void StopKeepAlive(Channel* channel) {
  const std::shared_ptr<ChannelSession> session = channel->session.get();
  if (!session) return;
  std::shared_ptr<KeepAliveRun> run;
  {
    std::lock_guard<std::mutex> lock(session->mutex);
    // Taking the run out under the lock lets only one of two concurrent calls finish the thread.
    run = std::move(session->keepAlive);
    session->keepAlive.reset();
    if (!run) return;
    run->stop = true;
    session->changed.notify_all();
  }
  FinishThread(*session, run->thread, run->ended, CurrentChannelTiming().closeWaitMs);
}

void KeepAliveThread(Channel* channel, std::shared_ptr<ChannelSession> session,
                     std::shared_ptr<KeepAliveRun> run) {
  ChannelSession& s = *session;
  const auto interval = std::chrono::milliseconds(CurrentChannelTiming().keepAliveIntervalMs);
  for (;;) {
    // Decided under the mutex but acted on after its release, so the mutex is not held while
    // waiting for the write lock.
    bool due;
    {
      std::lock_guard<std::mutex> lock(s.mutex);
      if (run->stop || !s.attached) break;
      due = channel->connected == 1 && channel->linkUp == 1;
    }
    if (due) {
      // The write lock keeps the byte out of a frame that another thread
      // is writing.
      std::lock_guard<std::recursive_mutex> writer(s.writeLock);
      const char zero = 0;
      SendOnSession(channel, s, &run->stop, &zero, 1);
    }
    std::unique_lock<std::mutex> lock(s.mutex);
    if (s.changed.wait_for(lock, interval, [&] { return run->stop || !s.attached; })) break;
  }
  std::lock_guard<std::mutex> lock(s.mutex);
  run->ended = true;
  s.changed.notify_all();
}

}  // namespace skx
