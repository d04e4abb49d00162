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
#include "core/channels/tcp_link.h"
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

// A framed text written on the current connection that the peer has not
// confirmed yet; number counts the texts written on that connection.
struct SentText {
  std::string text;
  uint64_t number;
};

// A received text without its frame, numbered among the texts of the
// connection it came on.
struct ReceivedText {
  std::string text;
  int32_t connection;
  uint64_t number;
};

struct SyncEntry {
  explicit SyncEntry(const char* label) : frames(label) {}
  Channel channel;
  std::mutex sendMutex;
  std::deque<std::string> sendList;  // framed texts
  uint64_t sendGeneration = 0;       // counts the emptyings of the send list
  bool sendFullLogged = false;
  bool writeFailureLogged = false;
  // What went out on the connection the send side follows and may not have
  // arrived: sent again, first, when another connection carries the link.
  int32_t sendConnection = 0;
  uint64_t sentOnConnection = 0;
  std::deque<SentText> unconfirmed;
  size_t unconfirmedBytes = 0;
  bool unconfirmedTrimLogged = false;
  // The receipt to write next (0: none), for the connection it counts on.
  uint64_t receiptDue = 0;
  int32_t receiptConnection = 0;
  std::mutex receiveMutex;
  std::deque<ReceivedText> receiveList;
  size_t receiveBytes = 0;
  SyncFrameReader frames;
  uint64_t receivedOnConnection = 0;  // user-interface thread only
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

std::string Framed(const std::string& text) {
  std::string framed;
  framed.reserve(text.size() + 2);
  framed += SYNC_FRAME_START;
  framed += text;
  framed += SYNC_FRAME_END;
  return framed;
}

// The head of a framed text for a log line: its operation, code and id.
std::string Head(const std::string& framed) {
  const std::string_view text(framed.data() + 1, framed.size() >= 2 ? framed.size() - 2 : 0);
  size_t end = 0;
  for (int separators = 0; end < text.size(); ++end)
    if (text[end] == SYNC_FIELD_SEPARATOR && ++separators == 3) break;
  return std::string(text.substr(0, end));
}

// Under the send mutex: the send side follows the channel's connection.
// When another one carries the link, what the peer had not confirmed on the
// earlier one goes first, in its order: a change carries its record's
// synchronised fields, so one that did arrive is applied twice, harmlessly.
void FollowSendConnection(SyncEntry& entry, int32_t connection) {
  if (connection == entry.sendConnection) return;
  if (!entry.unconfirmed.empty()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "%s: %zu texts the peer had not confirmed are sent again (%s ... %s)",
               entry.channel.section, entry.unconfirmed.size(),
               Head(entry.unconfirmed.front().text).c_str(),
               Head(entry.unconfirmed.back().text).c_str());
    for (auto sent = entry.unconfirmed.rbegin(); sent != entry.unconfirmed.rend(); ++sent)
      entry.sendList.push_front(std::move(sent->text));
  }
  entry.unconfirmed.clear();
  entry.unconfirmedBytes = 0;
  entry.unconfirmedTrimLogged = false;
  entry.sendConnection = connection;
  entry.sentOnConnection = 0;
}

// Under the send mutex: a text went out on the followed connection.
void KeepUnconfirmed(SyncEntry& entry, std::string&& text) {
  entry.unconfirmedBytes += text.size();
  entry.unconfirmed.push_back({std::move(text), ++entry.sentOnConnection});
  // A peer that never confirms (an older instance) would make the list grow
  // without end; the oldest texts are then the ones given up.
  while (entry.unconfirmedBytes > SYNC_UNCONFIRMED_LIMIT_BYTES) {
    if (!entry.unconfirmedTrimLogged) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "%s: the peer confirms nothing; texts older than the last %zu bytes will not be "
                 "sent again",
                 entry.channel.section, SYNC_UNCONFIRMED_LIMIT_BYTES);
      entry.unconfirmedTrimLogged = true;
    }
    entry.unconfirmedBytes -= entry.unconfirmed.front().text.size();
    entry.unconfirmed.pop_front();
  }
}

// The waiting receipt goes first, then the texts of the send list in order;
// a text that cannot be written stays first in the list and goes at the
// next tick the link is up. Each text goes only to the connection it is
// counted for.
void SendWaiting(SyncEntry& entry, const std::atomic<bool>& run) {
  while (run) {
    std::string text;
    uint64_t generation;
    int32_t connection;
    bool receipt = false;
    {
      std::lock_guard<std::mutex> lock(entry.sendMutex);
      // The link first: a link seen up carries the connection read after
      // it (the channel numbers a connection before it shows it up), never
      // one before it, on which the text would be counted and later sent
      // again.
      const bool up = entry.channel.linkUp > 0;
      connection = entry.channel.connection;
      FollowSendConnection(entry, connection);
      if (!up) return;
      if (entry.receiptDue != 0 && entry.receiptConnection == connection) {
        text = Framed(BuildSyncReceipt(entry.receiptDue));
        receipt = true;
        entry.receiptDue = 0;
      } else {
        if (entry.sendList.empty()) return;
        text = entry.sendList.front();
      }
      generation = entry.sendGeneration;
    }
    const bool written =
        entry.channel.portNumber == 0 ||
        WriteChannelChecked(&entry.channel, text.data(), static_cast<int>(text.size()), connection);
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
    if (receipt) continue;
    // A text written while the other side moved on to a new connection
    // stays first and goes on that one.
    if (connection != entry.sendConnection) continue;
    if (generation == entry.sendGeneration && !entry.sendList.empty()) {
      KeepUnconfirmed(entry, std::move(entry.sendList.front()));
      entry.sendList.pop_front();
    }
  }
}

void DispatchWaiting(int index, const std::atomic<bool>& run) {
  SyncEntry& entry = Entries[index];
  while (run) {
    ReceivedText received;
    {
      std::lock_guard<std::mutex> lock(entry.receiveMutex);
      if (entry.receiveList.empty()) return;
      received = std::move(entry.receiveList.front());
      entry.receiveList.pop_front();
      entry.receiveBytes -= received.text.size();
    }
    const std::string& text = received.text;
    DispatchSyncMessage(text, index);
    // Only now is the text in the tables: the receipt may cover it. One
    // that is lost with this process comes again from the peer.
    {
      std::lock_guard<std::mutex> lock(entry.sendMutex);
      entry.receiptDue = received.number;
      entry.receiptConnection = received.connection;
    }
    SendWorker.wake.Signal();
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

// False when the receive list holds as much as it may: the text is not
// taken (nor confirmed, so the peer sends it again).
[[nodiscard]] bool AddReceived(SyncEntry& entry, ReceivedText&& received) {
  std::lock_guard<std::mutex> lock(entry.receiveMutex);
  if (entry.receiveList.size() >= SYNC_LIST_LIMIT ||
      entry.receiveBytes + received.text.size() > SYNC_RECEIVE_LIMIT_BYTES) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "%s: %zu received texts of %zu bytes wait; the link is dropped",
               entry.channel.section, entry.receiveList.size(), entry.receiveBytes);
    return false;
  }
  entry.receiveBytes += received.text.size();
  entry.receiveList.push_back(std::move(received));
  return true;
}

// The peer confirms the first `count` texts it received on the connection.
void TakeReceipt(SyncEntry& entry, uint64_t count) {
  std::lock_guard<std::mutex> lock(entry.sendMutex);
  FollowSendConnection(entry, entry.channel.connection);
  while (!entry.unconfirmed.empty() && entry.unconfirmed.front().number <= count) {
    entry.unconfirmedBytes -= entry.unconfirmed.front().text.size();
    entry.unconfirmed.pop_front();
  }
}

}  // namespace

void QueueSyncMessage(const char* text, int target, bool force) {
  const std::string framed = Framed(text);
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
    // What waits to be sent, or to be applied, stays: a restart of the
    // link loses nothing.
    (void)ConfigureChannel(&entry.channel, kSections[i], 1);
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
  const int32_t connection = channel->connection;
  if (entry.frames.Follow(connection)) entry.receivedOnConnection = 0;
  const uint64_t before = entry.receivedOnConnection;
  char buffer[kReadChunk];
  bool full = false;
  while (!full) {
    const int read = ReadChannel(window, buffer, sizeof buffer, channel);
    if (read <= 0) break;
    entry.frames.Feed(std::string_view(buffer, static_cast<size_t>(read)), [&](std::string&& text) {
      if (full) return;
      uint64_t confirmed;
      if (ParseSyncReceipt(text, &confirmed)) {
        TakeReceipt(entry, confirmed);
      } else if (AddReceived(entry,
                             {std::move(text), connection, entry.receivedOnConnection + 1})) {
        ++entry.receivedOnConnection;
      } else {
        full = true;
      }
    });
  }
  if (full) DropChannelLink(channel, "the texts received wait to be applied");
  if (entry.receivedOnConnection != before) ReceiveWorker.wake.Signal();
  return 1;
}

void DiscardSyncLists() {
  for (SyncEntry& entry : Entries) {
    size_t sent, unconfirmed, received;
    {
      std::lock_guard<std::mutex> lock(entry.sendMutex);
      sent = entry.sendList.size();
      unconfirmed = entry.unconfirmed.size();
      entry.sendList.clear();
      ++entry.sendGeneration;
      entry.unconfirmed.clear();
      entry.unconfirmedBytes = 0;
      entry.receiptDue = 0;
    }
    {
      std::lock_guard<std::mutex> lock(entry.receiveMutex);
      received = entry.receiveList.size();
      entry.receiveList.clear();
      entry.receiveBytes = 0;
    }
    if (sent + unconfirmed + received > 0) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "%s: discarded %zu texts to send, %zu unconfirmed, %zu received",
                 entry.channel.section, sent, unconfirmed, received);
    }
  }
}

void ReconnectLostSyncChannels() {
  for (SyncEntry& entry : Entries) {
    size_t waiting;
    {
      std::lock_guard<std::mutex> lock(entry.sendMutex);
      waiting = entry.sendList.size() + entry.unconfirmed.size();
    }
    const std::string section = entry.channel.section;
    if (ReopenLostClient(&entry.channel)) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
                 "%s: connecting again (%zu texts wait for the link): %s", section.c_str(), waiting,
                 IsSyncChannelLinked(static_cast<int>(&entry - Entries)) ? "linked" : "failed");
    }
  }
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
  return ValidChannel(channel) && ChannelWanted(&Entries[channel].channel);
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

size_t SyncUnconfirmedCount(int channel) {
  if (!ValidChannel(channel)) return 0;
  std::lock_guard<std::mutex> lock(Entries[channel].sendMutex);
  return Entries[channel].unconfirmed.size();
}

size_t SyncReceiveListSize(int channel) {
  if (!ValidChannel(channel)) return 0;
  std::lock_guard<std::mutex> lock(Entries[channel].receiveMutex);
  return Entries[channel].receiveList.size();
}

int SyncReceivedCount() { return ReceivedCount; }

}  // namespace skx::dbsync
