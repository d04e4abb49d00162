#include "run/mirror/backup_transport.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "core/channels/channel.h"
#include "core/channels/channel_config.h"
#include "core/channels/channel_io.h"
#include "core/channels/named_configs.h"
#include "core/channels/owned_channel.h"
#include "core/channels/tcp_link.h"
#include "core/log/log.h"
#include "core/logui/log_ui.h"
#include "core/settings/settings.h"
#include "platform/os/clock.h"
#include "platform/ui/app.h"
#include "platform/ui/messaging.h"
#include "run/mirror/backup_link.h"
#include "run/mirror/backup_queue.h"
#include "run/mirror/backup_writer.h"
#include "run/window/run_window.h"

namespace skx::run {

namespace {

constexpr int kReadChunk = 1000;
constexpr uint32_t kListBoxId = 1;
// How long a stop on the user-interface thread serves the receive thread's
// pending hand-over before it leaves the thread to end by itself.
constexpr int kStopWaitMs = 2000;
// How long a new connection's kept texts wait for the backup's first
// receipt after the hello: a backup that answers nothing (an older
// instance) gets them once this has passed.
constexpr int64_t kFirstReceiptWaitMs = 5000;
// How often the end of the program looks for the backups' receipts.
constexpr int kExitPollMs = 2;

std::atomic<bool> gClientMode{false};

std::array<Channel, BACKUP_CHANNELS> Channels;
// Set on the user-interface thread as a channel opens or closes, read by the
// receive thread: whether it is a serial channel (up while open) and
// whether it was opened at all.
std::array<std::atomic<bool>, BACKUP_CHANNELS> IsSerial{};
std::array<std::atomic<bool>, BACKUP_CHANNELS> IsOpen{};

BackupReceiveQueue& Queue() {
  static BackupReceiveQueue queue;
  return queue;
}

std::mutex DeliveryMutex;
ui::Window* DeliveryWindow = nullptr;
BackupTextSink DeliverySink;

std::string SectionOf(int index) { return "CalcBackup" + std::to_string(index + 1); }

int IndexOf(const Channel* channel) {
  for (int i = 0; i < BACKUP_CHANNELS; ++i)
    if (&Channels[i] == channel) return i;
  return -1;
}

bool LinkUp(int index) {
  if (!IsOpen[index]) return false;
  const Channel& channel = Channels[index];
  // A serial line has no link to report: while it is open it counts as up.
  if (IsSerial[index]) return channel.running == 1;
  return channel.linkUp > 0;
}

// The queue learns of the links as they stand, from the receive thread at
// each tick and from the user-interface thread before it queues what it
// read: a text is matched with the links that were up when it came, not
// with those of the last tick. One thread at a time, so that a state seen
// earlier never overwrites one seen later.
std::mutex LinkStatesMutex;

void UpdateLinkStates() {
  std::lock_guard<std::mutex> lock(LinkStatesMutex);
  for (int i = 0; i < BACKUP_CHANNELS; ++i) Queue().SetLinkState(i, LinkUp(i));
}

// Registers the configured channel with the log window as its owner and
// opens it; the kind of its last opened channel makes the instance a
// sender or receive-only.
int OpenBackupLink(int index, const std::string& section) {
  Channel& channel = Channels[index];
  SetBackupClientMode(channel.isServer == 0);
  if (IsIpChannel(&channel) && channel.isServer != 0 && channel.allowedPeers.empty()) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "%s: AllowedPeers is empty: any host that reaches port %u may take the backup link",
               section.c_str(), channel.tcpPort);
  }
  IsSerial[index] = !IsIpChannel(&channel);
  IsOpen[index] = true;
  return OpenOwnedChannel(&channel, BackupReceiveByte, LogWindow(), section.c_str(), kListBoxId);
}

void CloseBackupLink(int index, bool keepConfigs) {
  IsOpen[index] = false;
  CloseOwnedChannel(&Channels[index], keepConfigs);
}

// A restart reopens a channel only when it belongs to the active
// configuration.
int OpenBackupChannel(int index) {
  Channel& channel = Channels[index];
  if (!ChannelInActiveConfig(channel.configs, false)) return 0;
  const std::string section = SectionOf(index);
  (void)ConfigureChannel(&channel, section.c_str(), 1);
  if (channel.portNumber <= 0 || IsStandAlone != 0) return 0;
  return OpenBackupLink(index, section);
}

std::string Framed(const std::string& text) {
  std::string frame;
  frame.reserve(text.size() + 2);
  frame += BACKUP_STX;
  frame += text;
  frame += BACKUP_ETX;
  return frame;
}

// The primary's side. Every text gets the next number of this run's stream
// and is kept for each open channel, from the program's start, until the
// backup confirms it; a new connection starts with a hello and carries, in
// order, what was not confirmed. A backup that never confirmed anything (an
// older instance) gets nothing twice: what was written on a connection that
// ended is given up, as it always was.
//
// The kept texts of a new connection wait for the backup's first receipt,
// which names what it had applied of this run when the hello came. A backup
// that holds nothing of this run (one started again, or one that followed
// a primary that ran before this one) lacks what this primary held at its
// start, which no kept text carries; one that lacks texts that are given up
// (away beyond the limits) lacks them. Either gets the run's state
// (SendBackupState) first, in place of every text kept before it, which it
// could not apply or does not need.
struct Outgoing {
  uint64_t number;
  std::string frame;
};

struct SendState {
  std::mutex mutex;    // the fields below
  std::mutex writing;  // one writer at a time, held across its writes
  std::deque<Outgoing> list;
  std::size_t bytes = 0;
  bool trimLogged = false;
  bool confirms = false;   // the backup sent a receipt
  int32_t connection = 0;  // the connection the next two count on
  uint64_t expected = 0;   // the number the backup gives the next text; 0: no hello yet
  uint64_t written = 0;    // the highest number written
  uint64_t givenUp = 0;    // the highest number no longer kept
  int32_t receipted = 0;   // the connection whose first receipt came
  // The kept texts wait: from the connection's start until its first
  // receipt (or kFirstReceiptWaitMs after its first hello), and, when that
  // asks for the run's state, until the state took their place.
  bool holding = false;
  int64_t helloAtMs = 0;     // when the connection's first hello went; 0: not yet
  std::size_t receipts = 0;  // receipts taken, of any stream
};

std::array<SendState, BACKUP_CHANNELS> Sends;
std::mutex NumberMutex;  // numbers are handed out in the order of the lists
std::atomic<uint64_t> LastNumber{0};
// The first number of the last state sent in place of given-up texts (user-
// interface thread only).
uint64_t StateSentFrom = 0;
// A state was due while no segment was loaded (user-interface thread only).
bool StateOwed = false;

// Under the state's mutex: the oldest kept text goes.
void DropOldest(SendState& state) {
  state.givenUp = std::max(state.givenUp, state.list.front().number);
  state.bytes -= state.list.front().frame.size();
  state.list.pop_front();
}

uint64_t OwnStream() {
  static const uint64_t stream =
      static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count());
  return stream;
}

// Under the state's mutex.
void KeepOutgoing(int index, SendState& state, uint64_t number, const std::string& frame) {
  state.list.push_back({number, frame});
  state.bytes += frame.size();
  while (state.list.size() > MAX_BACKUP_QUEUE_TEXTS || state.bytes > MAX_BACKUP_QUEUE_BYTES) {
    if (!state.trimLogged) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "%s: %zu texts wait for the backup; the oldest are given up",
                 SectionOf(index).c_str(), state.list.size());
      state.trimLogged = true;
    }
    DropOldest(state);
  }
}

// Under the state's mutex: the channel carries another connection now.
void FollowConnection(int index, SendState& state, int32_t connection) {
  if (!state.confirms) {
    while (!state.list.empty() && state.list.front().number <= state.written) DropOldest(state);
  } else if (!state.list.empty() && state.list.front().number <= state.written) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "%s: texts %llu to %llu the backup had not confirmed are sent again",
               SectionOf(index).c_str(), static_cast<unsigned long long>(state.list.front().number),
               static_cast<unsigned long long>(state.written));
  }
  state.connection = connection;
  state.expected = 0;
  state.written = 0;
  // A receipt may have come on the connection before this thread saw it.
  state.holding = state.receipted != connection;
  state.helloAtMs = 0;
}

// Under the state's mutex: whether the kept texts still wait, for the
// connection's first receipt or, once it came, for the state it asked for.
bool Holding(SendState& state) {
  if (!state.holding) return false;
  if (state.receipted == state.connection || state.helloAtMs == 0) return true;
  if (os::MonotonicMs() - state.helloAtMs < kFirstReceiptWaitMs) return true;
  state.holding = false;  // a backup without receipts
  return false;
}

// Writes what waits on the channel's connection, a hello first wherever
// the backup would count the next text otherwise.
void FlushBackupChannel(int index) {
  if (IsBackupClient() || !IsOpen[index]) return;
  Channel& channel = Channels[index];
  SendState& state = Sends[index];
  std::lock_guard<std::mutex> writer(state.writing);
  for (;;) {
    std::string frame;
    uint64_t number = 0, hello = 0;
    int32_t connection;
    {
      std::lock_guard<std::mutex> lock(state.mutex);
      // The link first: one seen up carries the connection read after it.
      if (!LinkUp(index)) return;
      connection = channel.connection;
      if (connection != state.connection) FollowConnection(index, state, connection);
      const Outgoing* next = nullptr;
      for (const Outgoing& outgoing : state.list) {
        if (outgoing.number > state.written) {
          next = &outgoing;
          break;
        }
      }
      if (state.expected == 0 || (next != nullptr && next->number != state.expected)) {
        hello = next != nullptr ? next->number : LastNumber + 1;
        frame = Framed(BuildBackupHello(OwnStream(), hello));
      } else if (Holding(state)) {
        return;
      } else if (next != nullptr) {
        number = next->number;
        frame = next->frame;
      } else {
        return;
      }
    }
    if (!WriteChannelChecked(&channel, frame.data(), static_cast<int>(frame.size()), connection))
      return;
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.connection != connection) continue;
    if (hello != 0) {
      state.expected = hello;
      if (state.helloAtMs == 0) state.helloAtMs = std::max<int64_t>(os::MonotonicMs(), 1);
    } else {
      state.written = number;
      state.expected = number + 1;
    }
  }
}

// A receipt of the backup on the channel's connection; true when it is the
// connection's first and the backup lacks what the kept texts cannot give
// it, and no state sent in their place is still on its way.
bool TakeBackupReceipt(int index, int32_t connection, uint64_t stream, uint64_t applied) {
  SendState& state = Sends[index];
  std::lock_guard<std::mutex> lock(state.mutex);
  ++state.receipts;
  const bool ownStream = stream == OwnStream();
  if (ownStream) {
    state.confirms = true;
    while (!state.list.empty() && state.list.front().number <= applied) DropOldest(state);
  }
  if (state.receipted == connection) return false;
  state.receipted = connection;
  // The texts of a state sent before are kept until the backup confirms
  // them: this connection brings them.
  const bool stateOnItsWay = StateSentFrom > state.givenUp;
  const std::string section = SectionOf(index);
  if (!ownStream) {
    if (!stateOnItsWay)
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
                 "%s: the backup names stream %llu, not this run's: it gets the run's state",
                 section.c_str(), static_cast<unsigned long long>(stream));
  } else if (applied == 0) {
    if (!stateOnItsWay)
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
                 "%s: the backup holds nothing of this run: it gets the run's state",
                 section.c_str());
  } else if (applied >= state.givenUp) {
    state.holding = false;
    return false;
  } else if (!stateOnItsWay) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0,
               "%s: the backup applied texts up to %llu of this run, those up to %llu are given "
               "up: it gets the run's state",
               section.c_str(), static_cast<unsigned long long>(applied),
               static_cast<unsigned long long>(state.givenUp));
  }
  if (stateOnItsWay) {
    state.holding = false;
    return false;
  }
  return true;
}

// The run's state in place of every text kept before it, which is given up
// on each channel: no channel writes a kept text while the state is built,
// so the state is the first the backup gets. Without a loaded segment there
// is no state, and the kept texts go as they are.
void SendStateInPlaceOfGivenUp() {
  for (SendState& state : Sends) {
    std::lock_guard<std::mutex> lock(state.mutex);
    state.holding = true;
  }
  // The state is what the next tick would show: the steps the last judges'
  // line started (the elements' verification after "V1") are done and the
  // run window's records take its live record first. What they send goes
  // before the state, in its place.
  FinishPendingSteps();
  const uint64_t from = LastNumber + 1;
  SendBackupState();
  if (LastNumber >= from) StateSentFrom = from;
  StateOwed = LastNumber < from;
  for (SendState& state : Sends) {
    std::lock_guard<std::mutex> lock(state.mutex);
    if (LastNumber >= from)
      while (!state.list.empty() && state.list.front().number < from) DropOldest(state);
    if (state.receipted == state.connection) state.holding = false;
  }
  for (int i = 0; i < BACKUP_CHANNELS; ++i) FlushBackupChannel(i);
}

// Reads what waits on the channel and queues every whole text; a receipt
// goes to the primary's side. True when a receipt asked for the run's state.
// User-interface thread only.
bool ReadBackupChannel(ui::Window* window, int index) {
  Channel* channel = &Channels[index];
  char buffer[kReadChunk];
  bool stateDue = false;
  for (;;) {
    // The connection is taken with its bytes: a peer accepted between two
    // reads never has its first bytes counted on the connection before it.
    int32_t connection = 0;
    const int read = ReadChannel(window, buffer, sizeof buffer, channel, &connection);
    if (read <= 0) break;
    UpdateLinkStates();
    // Only a sending instance has anything to confirm.
    const auto receipt = [&](uint64_t stream, uint64_t applied) {
      if (!IsBackupClient() && TakeBackupReceipt(index, connection, stream, applied))
        stateDue = true;
    };
    if (!Queue().Feed(index, connection, std::string_view(buffer, static_cast<size_t>(read)),
                      receipt)) {
      DropChannelLink(channel, "the texts received wait to be applied");
      break;
    }
  }
  return stateDue;
}

// The end of the program's wait on one channel: the connection it waits on
// and, once it stopped, why texts stayed unconfirmed.
struct ExitWait {
  bool waiting = false;
  int32_t connection = 0;
  std::string left;
};

// Under the state's mutex: the kept texts, "A to B".
std::string KeptRange(const SendState& state) {
  return std::to_string(state.list.front().number) + " to " +
         std::to_string(state.list.back().number);
}

// Under the state's mutex: whether the wait on the channel is over; `left`
// says why when texts stay unconfirmed.
bool ExitWaitOver(int index, SendState& state, ExitWait& wait) {
  if (state.list.empty()) return true;
  if (!LinkUp(index) || Channels[index].connection != wait.connection) {
    wait.left = "the link went";
    return true;
  }
  // A backup that sends no receipts (an older instance) has all it gets
  // once every kept text went out on its connection.
  if (state.receipted != wait.connection && !Holding(state) &&
      state.connection == wait.connection && state.list.back().number <= state.written) {
    wait.left = "the backup sends no receipts";
    return true;
  }
  return false;
}

// The backup's side: the receipt each linked channel owes its primary,
// written when what was applied moved on (receive thread only).
struct ReceiptState {
  int32_t connection = 0;
  uint64_t stream = 0;
  uint64_t applied = 0;
};
std::array<ReceiptState, BACKUP_CHANNELS> Receipts;

// What waits and what the channels know of their backups (start and end;
// the receive thread is not running).
void ClearBackupSends() {
  for (SendState& state : Sends) {
    std::lock_guard<std::mutex> lock(state.mutex);
    state.list.clear();
    state.bytes = 0;
    state.trimLogged = false;
    state.confirms = false;
    state.connection = 0;
    state.givenUp = LastNumber;
    state.receipted = 0;
    state.holding = false;
    state.helloAtMs = 0;
  }
  StateSentFrom = 0;
  StateOwed = false;
  Receipts = {};
}

void WriteBackupReceipts() {
  for (int i = 0; i < BACKUP_CHANNELS; ++i) {
    if (!LinkUp(i)) continue;
    Channel& channel = Channels[i];
    const int32_t connection = channel.connection;
    uint64_t stream, applied;
    if (!Queue().ReceiptFor(i, connection, &stream, &applied)) continue;
    ReceiptState& sent = Receipts[i];
    if (sent.connection == connection && sent.stream == stream && sent.applied == applied) continue;
    const std::string frame = Framed(BuildBackupReceipt(stream, applied));
    if (WriteChannelChecked(&channel, frame.data(), static_cast<int>(frame.size()), connection)) {
      sent = ReceiptState{connection, stream, applied};
      Queue().ReceiptWritten(i, connection);
    }
  }
}

void DeliverText(const std::string& text) {
  BackupTextSink sink;
  ui::Window* window;
  {
    std::lock_guard<std::mutex> lock(DeliveryMutex);
    sink = DeliverySink;
    window = DeliveryWindow;
  }
  if (sink) {
    sink(text);
  } else if (window != nullptr) {
    (void)ui::SendCommand(window, BACKUP_TEXT_COMMAND, 0, reinterpret_cast<intptr_t>(text.c_str()));
  }
}

// Hands at most one waiting text to the user-interface thread, confirms
// what was applied and sends what waits for a new connection.
void PopBackupMessage() {
  UpdateLinkStates();
  uint64_t stream = 0, number = 0;
  // Every whole text received is applied, also once its link has gone.
  const std::optional<std::string> text = Queue().Pop(&stream, &number);
  if (text && !text->empty()) DeliverText(*text);
  if (text && number != 0) Queue().Applied(stream, number);
  WriteBackupReceipts();
  for (int i = 0; i < BACKUP_CHANNELS; ++i) FlushBackupChannel(i);
}

struct ReceiveState {
  std::mutex mutex;
  std::condition_variable stop;
  bool run = true;  // under mutex
  std::atomic<bool> ended{false};
};

std::thread ReceiveThread;
std::shared_ptr<ReceiveState> Receive;

void BackupReceiveLoop(std::shared_ptr<ReceiveState> state) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Thread Receive Backup Data: Started!");
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(state->mutex);
      state->stop.wait_for(lock, std::chrono::milliseconds(BACKUP_RECEIVE_TICK_MS),
                           [&] { return !state->run; });
      if (!state->run) break;
    }
    PopBackupMessage();
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Thread Receive Backup Data: Ended!");
  state->ended = true;
}

// The thread may be handing a text to the user-interface thread; a stop
// there serves that hand-over while it waits, up to a bound.
void StopBackupReceiveThread() {
  if (!Receive) return;
  {
    std::lock_guard<std::mutex> lock(Receive->mutex);
    Receive->run = false;
  }
  Receive->stop.notify_all();
  if (ui::IsUiThread()) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStopWaitMs);
    while (!Receive->ended && std::chrono::steady_clock::now() < deadline) {
      ui::ProcessPendingMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  if (Receive->ended || !ui::IsUiThread()) {
    ReceiveThread.join();
  } else {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "Thread Receive Backup Data: still busy after %d ms; left to end by itself",
               kStopWaitMs);
    ReceiveThread.detach();
  }
  Receive.reset();
}

void StartBackupReceiveThread() {
  StopBackupReceiveThread();
  Receive = std::make_shared<ReceiveState>();
  try {
    ReceiveThread = std::thread(BackupReceiveLoop, Receive);
  } catch (const std::system_error& error) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "Thread Receive Backup Data: could not start Thread! ErrCode:%d",
               error.code().value());
    Receive.reset();
  }
}

}  // namespace

int StartBackupReception() {
  Queue().Clear();
  ClearBackupSends();
  int result = 0;
  bool setUp = false;
  for (int i = 0; i < BACKUP_CHANNELS; ++i) {
    const std::string section = SectionOf(i);
    (void)ConfigureChannel(&Channels[i], section.c_str(), 1);
    if (Channels[i].portNumber == 0 || IsStandAlone != 0) continue;
    result = OpenBackupLink(i, section);
    setUp = true;
  }
  if (setUp) StartBackupReceiveThread();
  return result;
}

void RestartBackupChannels() {
  for (int i = 0; i < BACKUP_CHANNELS; ++i) CloseBackupLink(i, true);
  bool reopened = false;
  for (int i = 0; i < BACKUP_CHANNELS; ++i) {
    (void)OpenBackupChannel(i);
    reopened = reopened || IsOpen[i];
  }
  // A channel opened for the first time needs the thread that delivers
  // what it receives.
  if (reopened && !Receive) StartBackupReceiveThread();
}

int CloseBackupChannels() {
  StopBackupReceiveThread();
  for (int i = 0; i < BACKUP_CHANNELS; ++i) CloseBackupLink(i, false);
  ClearBackupSends();
  return 0;
}

bool AwaitBackupConfirmations(int waitMs) {
  if (IsBackupClient()) return true;
  const int64_t start = os::MonotonicMs();
  std::array<ExitWait, BACKUP_CHANNELS> waits;
  bool confirmed = true;
  for (int i = 0; i < BACKUP_CHANNELS; ++i) {
    if (!IsOpen[i]) continue;
    SendState& state = Sends[i];
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.list.empty()) continue;
    if (!LinkUp(i)) {
      // Nobody could confirm them: a backup that is not linked holds no
      // end up.
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "%s: texts %s not confirmed as the program ends: no backup is linked",
                 SectionOf(i).c_str(), KeptRange(state).c_str());
      confirmed = false;
      continue;
    }
    waits[i].waiting = true;
    waits[i].connection = Channels[i].connection;
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0,
               "%s: the program ends once the backup confirmed texts %s (at most %d ms)",
               SectionOf(i).c_str(), KeptRange(state).c_str(), waitMs);
  }
  for (;;) {
    bool waiting = false;
    for (int i = 0; i < BACKUP_CHANNELS; ++i) {
      ExitWait& wait = waits[i];
      if (!wait.waiting) continue;
      // The log window that relays the channels' notifications may be gone
      // already: the receipts are read here. A reading also lets the
      // channel's worker see the link go.
      if (LinkUp(i) && Channels[i].connection == wait.connection && ReadBackupChannel(nullptr, i)) {
        // Its first receipt asks for the run's state, which is not built as
        // the program ends.
        wait.left = "the backup lacks the run's state";
      }
      SendState& state = Sends[i];
      std::lock_guard<std::mutex> lock(state.mutex);
      const bool over = !wait.left.empty() || ExitWaitOver(i, state, wait);
      if (over || os::MonotonicMs() - start >= waitMs) {
        if (!over) wait.left = "not confirmed within " + std::to_string(waitMs) + " ms";
        wait.waiting = false;
        if (state.list.empty()) {
          LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0,
                     "%s: the backup confirmed every text %lld ms after the program began to end",
                     SectionOf(i).c_str(), static_cast<long long>(os::MonotonicMs() - start));
        } else {
          LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                     "%s: texts %s not confirmed as the program ends: %s", SectionOf(i).c_str(),
                     KeptRange(state).c_str(), wait.left.c_str());
          confirmed = false;
        }
      }
      waiting = waiting || wait.waiting;
    }
    if (!waiting) return confirmed;
    std::this_thread::sleep_for(std::chrono::milliseconds(kExitPollMs));
  }
}

void SendBackupText(const std::string& text) {
  if (text.empty()) return;
  const std::string frame = Framed(text);
  {
    std::lock_guard<std::mutex> numbers(NumberMutex);
    const uint64_t number = ++LastNumber;
    for (int i = 0; i < BACKUP_CHANNELS; ++i) {
      if (Channels[i].portNumber == 0 || !IsOpen[i]) continue;
      std::lock_guard<std::mutex> lock(Sends[i].mutex);
      KeepOutgoing(i, Sends[i], number, frame);
    }
  }
  for (int i = 0; i < BACKUP_CHANNELS; ++i) FlushBackupChannel(i);
}

bool TakeOwedBackupState() { return std::exchange(StateOwed, false); }

bool IsBackupClient() { return gClientMode.load(); }
void SetBackupClientMode(bool clientOnly) { gClientMode.store(clientOnly); }

bool AnyBackupChannelConnected() {
  for (int i = 0; i < BACKUP_CHANNELS; ++i)
    if (LinkUp(i)) return true;
  return false;
}

void SetBackupTextWindow(ui::Window* mainWindow) {
  std::lock_guard<std::mutex> lock(DeliveryMutex);
  DeliveryWindow = mainWindow;
}

BackupTextSink SetBackupTextSink(BackupTextSink sink) {
  std::lock_guard<std::mutex> lock(DeliveryMutex);
  std::swap(DeliverySink, sink);
  return sink;
}

intptr_t BackupReceiveByte(ui::Window* window, unsigned, uintptr_t, intptr_t lParam) {
  auto* channel = reinterpret_cast<Channel*>(lParam);
  if (channel == nullptr || channel->running == 0) return 0;
  const int index = IndexOf(channel);
  if (index < 0) return 0;
  if (ReadBackupChannel(window, index)) SendStateInPlaceOfGivenUp();
  return 1;
}

void ReconnectLostBackupChannels() {
  for (int i = 0; i < BACKUP_CHANNELS; ++i)
    if (IsOpen[i]) (void)ReopenLostClient(&Channels[i]);
}

Channel* BackupChannel(int index) {
  return index >= 0 && index < BACKUP_CHANNELS ? &Channels[index] : nullptr;
}

std::size_t BackupTextsWaiting() { return Queue().Size(); }

std::size_t BackupReceiptsTaken(int index) {
  if (index < 0 || index >= BACKUP_CHANNELS) return 0;
  std::lock_guard<std::mutex> lock(Sends[index].mutex);
  return Sends[index].receipts;
}

bool BackupReceiveThreadRunning() { return Receive != nullptr; }

}  // namespace skx::run
