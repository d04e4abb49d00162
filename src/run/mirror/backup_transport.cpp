#include "run/mirror/backup_transport.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "core/channels/channel.h"
#include "core/channels/channel_config.h"
#include "core/channels/channel_io.h"
#include "core/channels/named_configs.h"
#include "core/channels/owned_channel.h"
#include "core/channels/tcp_link.h"
#include "core/log/log.h"
#include "core/logui/log_ui.h"
#include "core/settings/settings.h"
#include "platform/ui/app.h"
#include "platform/ui/messaging.h"
#include "run/mirror/backup_queue.h"

namespace skx::run {

namespace {

constexpr int kReadChunk = 1000;
constexpr uint32_t kListBoxId = 1;
// How long a stop on the user-interface thread serves the receive thread's
// pending hand-over before it leaves the thread to end by itself.
constexpr int kStopWaitMs = 2000;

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

void UpdateLinkStates() {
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

// Hands at most one waiting text to the user-interface thread.
void PopBackupMessage() {
  UpdateLinkStates();
  const std::optional<std::string> text = Queue().Pop(AnyBackupChannelConnected());
  if (text && !text->empty()) DeliverText(*text);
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
  return 0;
}

void SendBackupText(const std::string& text) {
  if (text.empty()) return;
  std::string frame;
  frame.reserve(text.size() + 2);
  frame += BACKUP_STX;
  frame += text;
  frame += BACKUP_ETX;
  for (Channel& channel : Channels) {
    if (channel.portNumber == 0) continue;
    WriteChannel(&channel, frame.data(), static_cast<int>(frame.size()));
  }
}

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
  const int32_t connection = channel->connection;
  char buffer[kReadChunk];
  for (;;) {
    const int read = ReadChannel(window, buffer, sizeof buffer, channel);
    if (read <= 0) break;
    if (!Queue().Feed(index, connection, std::string_view(buffer, static_cast<size_t>(read)))) {
      DropChannelLink(channel, "the texts received wait to be applied");
      break;
    }
  }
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

bool BackupReceiveThreadRunning() { return Receive != nullptr; }

}  // namespace skx::run
