#include "outputs/ovtp/ovtp_channels.h"

#include <cstdio>

#include "core/channels/channel_config.h"
#include "core/channels/channel_io.h"
#include "core/channels/owned_channel.h"
#include "core/log/log.h"
#include "core/logui/log_ui.h"
#include "core/settings/settings.h"

namespace skx::outputs {

Channel OvtpChannels[OVTP_CHANNELS];

namespace {

constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
// What one read of a peer's bytes takes; they are dropped.
constexpr int kDropChunk = 4096;

int OpenCount = 0;
bool Opened[OVTP_CHANNELS] = {};
// Among OpenCount: linked as it was opened, or later on its reconnect timer.
bool Counted[OVTP_CHANNELS] = {};

// Peers have nothing to say to us: their bytes are read and thrown away, so
// that nothing piles up. One read a notification: a peer that sends without
// end is read a piece a turn and the window answers in between; the worker
// notifies again for what still waits.
intptr_t DropReceived(ui::Window* window, unsigned, uintptr_t, intptr_t lParam) {
  auto* channel = reinterpret_cast<Channel*>(lParam);
  if (channel == nullptr || channel->running == 0) return 0;
  char bytes[kDropChunk];
  (void)ReadChannel(window, bytes, sizeof bytes, channel);
  return 1;
}

void CloseOne(int index) {
  if (!Opened[index]) return;
  CloseOwnedChannel(&OvtpChannels[index]);
  Opened[index] = false;
}

void Count(int index) {
  if (Counted[index]) return;
  Counted[index] = true;
  ++OpenCount;
}

}  // namespace

int OpenOvtpChannels() {
  OpenCount = 0;
  for (int index = 0; index < OVTP_CHANNELS; ++index) {
    CloseOne(index);
    Counted[index] = false;
    Channel& channel = OvtpChannels[index];
    char section[16];
    std::snprintf(section, sizeof section, "OVTP%d", index + 1);
    (void)ConfigureChannel(&channel, section, 1);
    if (channel.portNumber == 0 || IsStandAlone != 0) continue;
    if (IsIpChannel(&channel) && channel.isServer != 0 && channel.allowedPeers.empty()) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "%s: AllowedPeers is empty: any host that reaches port %u receives the "
                 "announcements",
                 section, channel.tcpPort);
    }
    Opened[index] = true;
    if (OpenOwnedChannel(&channel, DropReceived, LogWindow(), section, OVTP_LIST_ID) == 1)
      Count(index);
  }
  return 0;
}

void ReconnectLostOvtpChannels() {
  for (int index = 0; index < OVTP_CHANNELS; ++index) {
    // A peer that was not there as the channel opened, or went, is linked
    // again; the texts from here on reach it.
    if (Opened[index] && ReopenLostClient(&OvtpChannels[index]) && OvtpChannels[index].linkUp > 0)
      Count(index);
  }
}

int OpenOvtpChannelCount() { return OpenCount; }

int CloseOvtpChannels() {
  for (int index = 0; index < OVTP_CHANNELS; ++index) {
    CloseOne(index);
    Counted[index] = false;
  }
  OpenCount = 0;
  return 0;
}

std::string FrameOvtpText(const char* text) {
  std::string frame(1, kStx);
  for (const char* p = text; *p != '\0'; ++p) {
    const auto byte = static_cast<unsigned char>(*p);
    frame.push_back(byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n' ? ' ' : *p);
  }
  frame.push_back(kEtx);
  return frame;
}

int SendOvtpText(const char* text, int target) {
  if (OpenCount == 0) return 0;
  const std::string frame = FrameOvtpText(text);
  for (int index = 0; index < OVTP_CHANNELS; ++index) {
    if (target != OVTP_BOTH && target != index) continue;
    // One write per channel: the frame never interleaves with another.
    Channel& channel = OvtpChannels[index];
    WriteChannel(&channel, frame.data(), static_cast<int>(frame.size()));
  }
  return 1;
}

}  // namespace skx::outputs
