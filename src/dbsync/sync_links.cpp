#include "dbsync/sync_links.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "core/channels/channel.h"
#include "core/channels/channel_config.h"
#include "core/channels/channel_io.h"
#include "core/channels/channel_registry.h"
#include "core/channels/named_configs.h"
#include "core/channels/owned_channel.h"
#include "core/log/log.h"
#include "core/logui/log_ui.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "dbsync/sync_dispatch.h"
#include "dbsync/sync_format.h"
#include "dbsync/sync_frames.h"
#include "platform/os/ini.h"
#include "platform/ui/app.h"

namespace skx::dbsync {

namespace {

constexpr int kTickMs = 10;
constexpr int kReadChunk = 1000;
const char* const kSections[SYNC_CHANNELS] = {"DBSync1", "DBSync2"};

struct SyncEntry {
  explicit SyncEntry(const char* label) : frames(label) {}
  Channel channel;
  std::mutex sendMutex;
  std::deque<std::string> sendList;  // framed texts
  uint64_t sendGeneration = 0;       // counts the emptyings of the send list
  bool sendFullLogged = false;
  bool writeFailureLogged = false;
  std::mutex receiveMutex;
  std::deque<std::string> receiveList;  // texts without their frame
  bool receiveFullLogged = false;
  SyncFrameReader frames;
  std::atomic<int> receiveOnly{0};
};

SyncEntry Entries[SYNC_CHANNELS] = {SyncEntry("DBSync1"), SyncEntry("DBSync2")};
std::atomic<int> ReceivedCount{0};

// Wakes a worker at once when there is work, instead of at its next tick.
struct Wakeup {
  std::mutex mutex;
  std::condition_variable condition;
  bool pending = false;
  void Signal() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      pending = true;
    }
    condition.notify_all();
  }
  void Wait(const std::atomic<bool>& run) {
    std::unique_lock<std::mutex> lock(mutex);
    condition.wait_for(lock, std::chrono::milliseconds(kTickMs), [&] { return pending || !run; });
    pending = false;
  }
};

struct WorkerState {
  std::atomic<bool> run{true};
  std::atomic<bool> ended{false};
};

struct Worker {
  explicit Worker(const char* kind) : name(kind) {}
  const char* name;  // "Send" or "Receive"
  Wakeup wake;
  std::thread thread;
  std::shared_ptr<WorkerState> state;
};

Worker SendWorker("Send");
Worker ReceiveWorker("Receive");

// One text of the send list goes out; a text that cannot be written stays
// first in the list and goes at the next tick the link is up.
void SendWaiting(SyncEntry& entry, const std::atomic<bool>& run) {
  while (run) {
    std::string text;
    uint64_t generation;
    {
      std::lock_guard<std::mutex> lock(entry.sendMutex);
      if (entry.sendList.empty() || entry.channel.linkUp <= 0) return;
      text = entry.sendList.front();
      generation = entry.sendGeneration;
    }
    const bool written =
        entry.channel.portNumber == 0 ||
        WriteChannelChecked(&entry.channel, text.data(), static_cast<int>(text.size()));
    std::lock_guard<std::mutex> lock(entry.sendMutex);
    if (!written) {
      if (!entry.writeFailureLogged) {
        LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                   "%s: write failed; %zu texts wait for the link", entry.channel.section,
                   entry.sendList.size());
      }
      entry.writeFailureLogged = true;
      return;
    }
    entry.writeFailureLogged = false;
    if (generation == entry.sendGeneration && !entry.sendList.empty()) entry.sendList.pop_front();
  }
}

void DispatchWaiting(int index, const std::atomic<bool>& run) {
  SyncEntry& entry = Entries[index];
  while (run) {
    std::string text;
    {
      std::lock_guard<std::mutex> lock(entry.receiveMutex);
      if (entry.receiveList.empty()) return;
      text = std::move(entry.receiveList.front());
      entry.receiveList.pop_front();
    }
    DispatchSyncMessage(text, index);
    const int count = ++ReceivedCount;
    std::string line = "Receive DBSync ";
    if (text.size() > 4) line += text.substr(0, 5) + " ";
    line += std::to_string(count);
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "%s", line.c_str());
  }
}

void SendTick(const std::atomic<bool>& run) {
  for (SyncEntry& entry : Entries) SendWaiting(entry, run);
}

void ReceiveTick(const std::atomic<bool>& run) {
  for (int i = 0; i < SYNC_CHANNELS; ++i) DispatchWaiting(i, run);
}

void WorkerLoop(Worker* worker, std::shared_ptr<WorkerState> state,
                void (*tick)(const std::atomic<bool>&)) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Thread %s Sync Data: Started!", worker->name);
  while (state->run) {
    tick(state->run);
    worker->wake.Wait(state->run);
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Thread %s Sync Data: Ended!", worker->name);
  state->ended = true;
}

// A worker whose text the user-interface thread is to apply cannot end
// while that thread only waits for it: a stop there keeps serving the
// user-interface work, up to a bound.
void StopWorker(Worker& worker) {
  if (!worker.state) return;
  worker.state->run = false;
  worker.wake.Signal();
  if (ui::IsUiThread()) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(SYNC_STOP_WAIT_MS);
    while (!worker.state->ended && std::chrono::steady_clock::now() < deadline) {
      ui::ProcessPendingMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!worker.state->ended) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "Thread %s Sync Data: still busy after %d ms; left to end by itself", worker.name,
                 SYNC_STOP_WAIT_MS);
      worker.thread.detach();
      worker.state.reset();
      return;
    }
  }
  if (worker.thread.joinable()) worker.thread.join();
  worker.state.reset();
}

void StartWorker(Worker& worker, void (*tick)(const std::atomic<bool>&)) {
  StopWorker(worker);
  worker.state = std::make_shared<WorkerState>();
  try {
    worker.thread = std::thread(WorkerLoop, &worker, worker.state, tick);
  } catch (const std::system_error& error) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "Thread %s Sync Data: could not start Thread! ErrCode:%d", worker.name,
               error.code().value());
    worker.state.reset();
  }
}

void EmptyLists(SyncEntry& entry) {
  {
    std::lock_guard<std::mutex> lock(entry.sendMutex);
    entry.sendList.clear();
    ++entry.sendGeneration;
  }
  std::lock_guard<std::mutex> lock(entry.receiveMutex);
  entry.receiveList.clear();
  entry.frames.Reset();
}

// Warns when the channel's server accepts any peer, then opens it.
int OpenSyncChannel(SyncEntry& entry, const char* section) {
  Channel& channel = entry.channel;
  if (IsIpChannel(&channel) && channel.isServer != 0 && channel.allowedPeers.empty()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "%s: AllowedPeers is empty: any host that reaches port %u may write the tables",
               section, channel.tcpPort);
  }
  return OpenOwnedChannel(&channel, ReceiveSyncBytes, LogWindow(), section, 0);
}

bool ValidChannel(int channel) { return channel >= 0 && channel < SYNC_CHANNELS; }

void AddReceived(SyncEntry& entry, std::string&& text) {
  std::lock_guard<std::mutex> lock(entry.receiveMutex);
  if (entry.receiveList.size() >= SYNC_LIST_LIMIT) {
    if (!entry.receiveFullLogged) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "%s: %zu received texts wait; further texts are dropped", entry.channel.section,
                 entry.receiveList.size());
    }
    entry.receiveFullLogged = true;
    return;
  }
  entry.receiveFullLogged = false;
  entry.receiveList.push_back(std::move(text));
}

}  // namespace

void QueueSyncMessage(const char* text, int target, bool force) {
  std::string framed;
  framed.reserve(std::char_traits<char>::length(text) + 2);
  framed += SYNC_FRAME_START;
  framed += text;
  framed += SYNC_FRAME_END;
  bool queued = false;
  for (int i = 0; i < SYNC_CHANNELS; ++i) {
    SyncEntry& entry = Entries[i];
    if (target != SYNC_TARGET_BOTH && target != i) continue;
    if (entry.receiveOnly != 0 && !force) continue;
    if (!IsSyncChannelRunning(i)) continue;
    if (InterfacesBlocked != 0) continue;
    const int clear = os::IniReadInt(IniFilePath, kSections[i], "ClearSendList", 0);
    std::lock_guard<std::mutex> lock(entry.sendMutex);
    if (clear == 1) {
      entry.sendList.clear();
      ++entry.sendGeneration;
      continue;
    }
    if (entry.sendList.size() >= SYNC_LIST_LIMIT) {
      if (!entry.sendFullLogged) {
        LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                   "%s: %zu texts wait to be sent; further texts are dropped", kSections[i],
                   entry.sendList.size());
      }
      entry.sendFullLogged = true;
      continue;
    }
    entry.sendFullLogged = false;
    entry.sendList.push_back(framed);
    queued = true;
  }
  if (queued) SendWorker.wake.Signal();
}

int StartDatabaseSync() {
  int result = 0;
  bool opened = false;
  for (int i = 0; i < SYNC_CHANNELS; ++i) {
    SyncEntry& entry = Entries[i];
    (void)ConfigureChannel(&entry.channel, kSections[i], 1);
    EmptyLists(entry);
    if (entry.channel.portNumber != 0 && IsStandAlone == 0) {
      entry.receiveOnly = os::IniReadInt(IniFilePath, kSections[i], "ReceiveOnly", 0);
      result = OpenSyncChannel(entry, kSections[i]);
      opened = true;
    }
  }
  if (opened) {
    StartWorker(SendWorker, SendTick);
    StartWorker(ReceiveWorker, ReceiveTick);
  }
  return result;
}

int StopDatabaseSync() {
  StopWorker(SendWorker);
  StopWorker(ReceiveWorker);
  for (SyncEntry& entry : Entries) CloseOwnedChannel(&entry.channel);
  return 0;
}

void ReconnectSyncChannels() {
  for (SyncEntry& entry : Entries) CloseOwnedChannel(&entry.channel, true);
  for (int i = 0; i < SYNC_CHANNELS; ++i) {
    SyncEntry& entry = Entries[i];
    if (!ChannelInActiveConfig(entry.channel.configs, true)) continue;
    (void)ConfigureChannel(&entry.channel, kSections[i], 1);
    if (entry.channel.portNumber <= 0 || IsStandAlone != 0) continue;
    entry.frames.Reset();
    (void)OpenSyncChannel(entry, kSections[i]);
  }
}

intptr_t ReceiveSyncBytes(ui::Window* window, unsigned, uintptr_t, intptr_t lParam) {
  auto* channel = reinterpret_cast<Channel*>(lParam);
  if (channel == nullptr || channel->running == 0) return 0;
  const int index = FindSyncChannel(channel);
  if (index < 0) return 0;
  SyncEntry& entry = Entries[index];
  char buffer[kReadChunk];
  bool added = false;
  for (;;) {
    const int read = ReadChannel(window, buffer, sizeof buffer, channel);
    if (read <= 0) break;
    entry.frames.Feed(std::string_view(buffer, static_cast<size_t>(read)), [&](std::string&& text) {
      AddReceived(entry, std::move(text));
      added = true;
    });
  }
  if (added) ReceiveWorker.wake.Signal();
  return 1;
}

int ProcessSyncSendLists() {
  const std::atomic<bool> run{true};
  SendTick(run);
  return 0;
}

int ProcessSyncReceiveLists() {
  const std::atomic<bool> run{true};
  ReceiveTick(run);
  return 0;
}

bool IsSyncChannelRunning(int channel) {
  return ValidChannel(channel) && Entries[channel].channel.running > 0;
}

bool IsSyncChannelDefined(int channel) {
  return ValidChannel(channel) && Entries[channel].channel.portNumber > 0;
}

bool IsSyncChannelLinked(int channel) {
  return ValidChannel(channel) && Entries[channel].channel.linkUp > 0;
}

bool IsSyncChannelReceiveOnly(int channel) {
  return ValidChannel(channel) && Entries[channel].receiveOnly != 0;
}

int FindSyncChannel(const Channel* channel) {
  if (channel == nullptr || channel->section[0] == '\0') return -1;
  for (int i = 0; i < SYNC_CHANNELS; ++i)
    if (std::string_view(Entries[i].channel.section) == channel->section) return i;
  return -1;
}

void FormatSyncChannelAlias(int channel, char* buffer, size_t size) {
  if (size == 0) return;
  CopyText(buffer, size, ValidChannel(channel) ? Entries[channel].channel.alias : "");
}

size_t SyncSendListSize(int channel) {
  if (!ValidChannel(channel)) return 0;
  std::lock_guard<std::mutex> lock(Entries[channel].sendMutex);
  return Entries[channel].sendList.size();
}

size_t SyncReceiveListSize(int channel) {
  if (!ValidChannel(channel)) return 0;
  std::lock_guard<std::mutex> lock(Entries[channel].receiveMutex);
  return Entries[channel].receiveList.size();
}

int SyncReceivedCount() { return ReceivedCount; }

}  // namespace skx::dbsync
