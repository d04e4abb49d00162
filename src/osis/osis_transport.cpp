/*
 * Builds the feed's messages and moves them over its public and private channels. A message is
 * begun, appended to and ended in that order; it grows in two shared buffers, the private one
 * taking everything and the public one only what belongs to Part 1. Ending it adds the ETX, checks
 * the size and writes to the selected channels. In the other direction OsisReceive gathers client
 * bytes into a frame per channel and answers keep-alive questions. With one pair of buffers for
 * all, only one message can be under construction at a time.
 */
#include "osis/osis_transport.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>

#include "core/channels/channel_config.h"
#include "core/channels/channel_io.h"
#include "core/channels/channel_registry.h"
#include "core/channels/named_configs.h"
#include "core/channels/owned_channel.h"
#include "core/log/log.h"
#include "core/logui/log_ui.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "osis/osis_text.h"
#include "osis/osis_values.h"
#include "platform/os/cp1250.h"
#include "platform/os/cp1252.h"

namespace skx::osis {

// Records are recognised by their address in these two arrays, and the per-record arrays below use
// the same index.
Channel OsisPublicChannels[OSIS_PUBLIC_CHANNELS];
Channel OsisPrivateChannels[OSIS_PRIVATE_CHANNELS];
int32_t OpenOsisPublicCount = 0;
int32_t OpenOsisPrivateCount = 0;

namespace {

constexpr char kStx = 0x02;
constexpr char kEtx = 0x03;
constexpr size_t kInitialBuffer = 1u << 20;
constexpr int kReceiveChunk = 4096;

// An index of 0 or more picks one channel, OSIS_SELECT_ALL the whole side. The send functions
// treat OSIS_SELECT_NONE and anything below it as silence.
int32_t PublicSelection = OSIS_SELECT_ALL;
int32_t PrivateSelection = OSIS_SELECT_ALL;
// The buffers keep their text after a send, until the next message begins.
std::string PublicBuffer;
std::string PrivateBuffer;
bool TextStyle = false;  // the message began with the declaration (windows-1250)
// True only while an answer is on its way; it lets the answer through on the private path while
// interfaces are blocked.
bool KeepAliveAnswerActive = false;
OsisFrameObserver FrameObserver;

// What one channel has collected of a client's frame.
struct ReceiveFrame {
  // The extra byte is for the terminating zero of a frame of exactly OSIS_RECEIVE_LIMIT bytes.
  char bytes[OSIS_RECEIVE_LIMIT + 1] = {};
  int position = 0;
  bool dropping = false;   // an over-long frame is skipped up to its ETX
  bool logged = false;     // its log line was written for this connection
  int32_t connection = 0;  // the connection (Channel::connection) the bytes came on
};
ReceiveFrame PublicFrames[OSIS_PUBLIC_CHANNELS];
ReceiveFrame PrivateFrames[OSIS_PRIVATE_CHANNELS];
// The records among the open counts: a client that linked only on its
// reconnect timer is counted then, once.
bool PublicCounted[OSIS_PUBLIC_CHANNELS] = {};
bool PrivateCounted[OSIS_PRIVATE_CHANNELS] = {};

// A record's entry in an array that keeps something for each record of
// each side; null for a channel that is no record of the feed.
template <typename T>
T* EntryOf(const Channel* channel, T (&publicSide)[OSIS_PUBLIC_CHANNELS],
           T (&privateSide)[OSIS_PRIVATE_CHANNELS]) {
  for (int i = 0; i < OSIS_PUBLIC_CHANNELS; ++i) {
    if (channel == &OsisPublicChannels[i]) return &publicSide[i];
  }
  for (int i = 0; i < OSIS_PRIVATE_CHANNELS; ++i) {
    if (channel == &OsisPrivateChannels[i]) return &privateSide[i];
  }
  return nullptr;
}

ReceiveFrame* FrameOf(const Channel* channel) {
  return EntryOf(channel, PublicFrames, PrivateFrames);
}

bool* CountedFlag(const Channel* channel) {
  return EntryOf(channel, PublicCounted, PrivateCounted);
}

// Adds an opened record to the count of its side.
void CountOpened(Channel* channel) {
  // The mark keeps ReconnectLostOsisChannels from counting the same record a second time.
  if (bool* counted = CountedFlag(channel)) *counted = true;
  // The side is taken from osisInterface, so that must be set before the record is counted.
  if (channel->osisInterface < OSIS_PUBLIC_INTERFACE) {
    ++OpenOsisPrivateCount;
  } else {
    ++OpenOsisPublicCount;
  }
}

// Only the lowest bit counts: 1 and 3 belong to Part 1, 2 does not.
bool PartOne(int part) { return (part & 1) != 0; }

void AppendBoth(int part, std::string_view text) {
  PrivateBuffer.append(text);
  if (PartOne(part)) PublicBuffer.append(text);
}

// The receive side, the owner window and the keep-alive setting of a
// record that is about to be opened.
int OpenFeedChannel(Channel* channel, const char* section) {
  RegisterOsisChannel(channel);
  // Set before the channel opens, because OsisReceive looks at it as soon as bytes arrive.
  channel->osisKeepAlive = static_cast<uint32_t>(ReadKeepAlive(section));
  return OpenOwnedChannel(channel, OsisReceive, LogWindow(), section, 0);
}

// Closes a record and forgets it in both registries; its "Configs" stays.
void CloseFeedChannel(Channel* channel) {
  UnregisterOsisChannel(channel);
  CloseOwnedChannel(channel, true);
}

void WriteSide(Channel* channels, int count, int32_t selection, const char* text, size_t length) {
  if (selection >= 0) {
    // An index beyond the side's records writes nothing.
    if (selection < count) WriteChannel(&channels[selection], text, static_cast<int>(length));
    return;
  }
  for (int i = 0; i < count; ++i) WriteChannel(&channels[i], text, static_cast<int>(length));
}

// SendOsisAlways overrides the block altogether. Otherwise only a keep-alive answer gets past it,
// and only for callers that pass true.
bool Blocked(bool keepAliveCounts) {
  if (!InterfacesBlocked || SendOsisAlways != 0) return false;
  return !(keepAliveCounts && KeepAliveAnswerActive);
}

// The client asked whether we are alive: the answer goes back on the
// channel that asked, whichever side it belongs to.
void AnswerKeepAlive(Channel* channel) {
  // This clears the shared buffers, so it must not run between the begin and end of another
  // message. EndOsisMessage is not used, as it would send the answer to every selected private
  // channel.
  BeginOsisMessage(2, "XXX");
  KeepAliveAnswerActive = true;
  AppendOsisVerbatim(2, "!");
  PrivateBuffer.push_back(kEtx);
  if (!Blocked(true))
    WriteChannel(channel, PrivateBuffer.data(), static_cast<int>(PrivateBuffer.size()));
  KeepAliveAnswerActive = false;
  if (FrameObserver) FrameObserver(2, PublicBuffer, PrivateBuffer);
}

void ReceiveByte(Channel* channel, ReceiveFrame& frame, char byte) {
  // STX starts afresh wherever it comes, so an unfinished or dropped frame cannot spoil the next
  // one.
  if (byte == kStx) {
    frame.position = 0;
    frame.dropping = false;
    return;
  }
  if (frame.dropping) {
    if (byte == kEtx) frame.dropping = false;
    return;
  }
  if (byte == kEtx && frame.position > 0) {
    frame.bytes[frame.position] = '\0';
    frame.position = 0;
    // Only the first byte is looked at: STX ? ETX is answered, and so is a longer frame that
    // begins with the question mark. Other frames are discarded.
    if (frame.bytes[0] == '?' && channel->osisKeepAlive == 1) AnswerKeepAlive(channel);
    return;
  }
  if (frame.position >= OSIS_RECEIVE_LIMIT) {
    frame.position = 0;
    // The rest of the frame is skipped up to its ETX or the next STX, so that its tail is not
    // taken for a frame of its own.
    frame.dropping = byte != kEtx;
    if (!frame.logged) {
      LogMessage(0, LOG_GROUP_CHANNEL, LOG_PROBLEM, 0,
                 "OSIS %s: received frame longer than %d bytes dropped", channel->section,
                 OSIS_RECEIVE_LIMIT);
      frame.logged = true;
    }
    return;
  }
  frame.bytes[frame.position++] = byte;
}

}  // namespace

int StartOsis() {
  OpenOsisPublicCount = 0;
  OpenOsisPrivateCount = 0;
  for (bool& counted : PublicCounted) counted = false;
  for (bool& counted : PrivateCounted) counted = false;
  Channel* first = &OsisPublicChannels[0];
  (void)ConfigureChannel(first, "OsisPublic1", 0);
  // Only the first public record is opened at start, and none when running stand-alone. The other
  // records get port 0, which counts as not configured.
  if (first->portNumber != 0 && !IsStandAlone) {
    first->osisPrivate = 0;
    first->osisIndex = 0;
    first->osisInterface = OSIS_PUBLIC_INTERFACE;
    if (OpenFeedChannel(first, "OsisPublic1") == 1) CountOpened(first);
  }
  for (int i = 1; i < OSIS_PUBLIC_CHANNELS; ++i) OsisPublicChannels[i].portNumber = 0;
  for (Channel& channel : OsisPrivateChannels) channel.portNumber = 0;
  return 0;
}

// Closes both sides and opens only the first public record again. The public count and marks are
// cleared before the reopening, which may count that record; cleared afterwards, they would lose
// it.
int RestartOsisChannels() {
  for (Channel& channel : OsisPublicChannels) CloseFeedChannel(&channel);
  OpenOsisPublicCount = 0;
  for (bool& counted : PublicCounted) counted = false;
  for (int i = 0; i < OSIS_PUBLIC_CHANNELS; ++i) {
    OsisPublicChannels[i].osisPrivate = 0;
    OsisPublicChannels[i].osisIndex = i;
  }
  const int result =
      ReopenOsisChannel(&OsisPublicChannels[0], "OsisPublic1", OSIS_PUBLIC_INTERFACE);
  for (Channel& channel : OsisPrivateChannels) CloseFeedChannel(&channel);
  OpenOsisPrivateCount = 0;
  for (bool& counted : PrivateCounted) counted = false;
  for (int i = 0; i < OSIS_PRIVATE_CHANNELS; ++i) {
    OsisPrivateChannels[i].osisPrivate = 1;
    OsisPrivateChannels[i].osisIndex = i;
  }
  return result;
}

// Returns 0 on every path, also when the channel is outside the active configuration, has no port
// or fails to open; whether it opened shows in the counts.
int ReopenOsisChannel(Channel* channel, const char* section, int interfaceNumber) {
  if (!ChannelInActiveConfig(channel->configs, true)) return 0;
  (void)ConfigureChannel(channel, section, 0);
  if (channel->portNumber == 0 || IsStandAlone) return 0;
  // Taken out of both registries first, since opening registers the record again.
  UnregisterChannel(channel);
  UnregisterOsisChannel(channel);
  // A negative number keeps the interface the record already has.
  if (interfaceNumber >= 0) channel->osisInterface = static_cast<uint8_t>(interfaceNumber);
  if (OpenFeedChannel(channel, section) == 1) CountOpened(channel);
  return 0;
}

// The marks are cleared only by StartOsis and RestartOsisChannels, so a link that drops and
// returns does not raise the count again.
void ReconnectLostOsisChannels() {
  const auto reconnect = [](Channel& channel) {
    if (!ReopenLostClient(&channel) || channel.linkUp == 0) return;
    // A client whose scoreboard was not there as it opened stands now: the
    // feed builds its messages from here on.
    const bool* counted = CountedFlag(&channel);
    if (counted != nullptr && !*counted) CountOpened(&channel);
  };
  for (Channel& channel : OsisPublicChannels) reconnect(channel);
  for (Channel& channel : OsisPrivateChannels) reconnect(channel);
}

// Choosing on one side silences the other: (1, 2) leaves private record 2 alone. Any flag other
// than 1 means public. It holds until ResetOsisChannelSelection.
int SelectOsisChannel(int32_t privateFlag, int32_t index) {
  if (privateFlag == 1) {
    PrivateSelection = index;
    PublicSelection = OSIS_SELECT_NONE;
  } else {
    PublicSelection = index;
    PrivateSelection = OSIS_SELECT_NONE;
  }
  return 0;
}

int ResetOsisChannelSelection() {
  PublicSelection = OSIS_SELECT_ALL;
  PrivateSelection = OSIS_SELECT_ALL;
  return 0;
}

intptr_t OsisReceive(ui::Window* window, unsigned, uintptr_t, intptr_t lParam) {
  auto* channel = reinterpret_cast<Channel*>(lParam);
  // 0 means the notification was not handled: no channel, one that has stopped, or one that is not
  // a record of this feed.
  if (channel == nullptr || channel->running == 0) return 0;
  ReceiveFrame* frame = FrameOf(channel);
  if (frame == nullptr) return 0;
  // One read a notification: a client that sends without end gets its
  // answers a turn at a time, and the window answers in between; the worker
  // notifies again for what still waits.
  char bytes[kReceiveChunk];
  int32_t connection = 0;
  const int read = ReadChannel(window, bytes, sizeof bytes, channel, &connection);
  // Bytes of another connection (the next client, or the channel opened
  // again) never finish what an earlier one began.
  if (read > 0 && frame->connection != connection) {
    *frame = ReceiveFrame{};
    // The reset has cleared the connection too, so it is stored again; otherwise every read would
    // throw away the bytes before it.
    frame->connection = connection;
  }
  // The frame outlives the call, so one split over two reads is put together here. A read of 0 or
  // less does nothing.
  for (int i = 0; i < read; ++i) ReceiveByte(channel, *frame, bytes[i]);
  return 1;
}

int BeginOsisMessage(int, const char*) {
  PublicBuffer.clear();
  PrivateBuffer.clear();
  // The space is reserved once, as clearing a string keeps its capacity.
  if (PrivateBuffer.capacity() < kInitialBuffer) {
    PrivateBuffer.reserve(kInitialBuffer);
    PublicBuffer.reserve(kInitialBuffer);
  }
  TextStyle = false;
  PrivateBuffer.push_back(kStx);
  PublicBuffer.push_back(kStx);
  return 0;
}

int BeginOsisDocument(int part, const char* tag) {
  BeginOsisMessage(part, tag);
  // Must follow BeginOsisMessage, which turns the style off.
  TextStyle = true;
  AppendBoth(part, "<?xml version=\"1.0\" encoding=\"windows-1250\" ?> ");
  AppendOsisText(part,
                 "<Qev_Osis Part=\"%d\" version=\"2.0\" Counter=\"%d\" QevSkorix=\"%s\" "
                 "Database=\"%d\"> \r\n",
                 PartOne(part) ? 1 : 2, 1, EscapeOsisValue(ProductVersionText).c_str(),
                 DATABASE_VERSION);
  return 0;
}

int AppendOsisText(int part, const char* format, ...) {
  char small[512];
  va_list args;
  va_start(args, format);
  va_list again;
  // The first vsnprintf uses up args, so a second pass needs its own copy.
  va_copy(again, args);
  const int length = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  std::string text;
  // The length leaves out the terminating zero: 511 characters fit in small, 512 need the second
  // pass. Values are not escaped here; callers do that, as BeginOsisDocument does for the version
  // text.
  if (length >= static_cast<int>(sizeof small)) {
    text.resize(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    text.resize(static_cast<size_t>(length));
  } else if (length > 0) {
    text.assign(small, static_cast<size_t>(length));
  }
  va_end(again);
  AppendBoth(part, TextStyle ? os::Cp1252ToCp1250(text) : text);
  return 0;
}

int AppendOsisVerbatim(int part, std::string_view text) {
  AppendBoth(part, text);
  return 0;
}

int AppendOsisDom(int part, std::string_view serialised) {
  // Always converted to UTF-8, whatever TextStyle says, so it does not belong in a message begun
  // by BeginOsisDocument, which declares windows-1250.
  AppendBoth(part, os::Cp1252ToUtf8(serialised));
  return 0;
}

int EndOsisMessage(int part) {
  PrivateBuffer.push_back(kEtx);
  if (PartOne(part)) {
    PublicBuffer.push_back(kEtx);
  } else {
    // For Part 2 the public buffer holds just the STX from the beginning, which is dropped.
    PublicBuffer.clear();
  }
  // Checking the private buffer is enough, as the public one never holds more. An oversized
  // message reaches neither channels nor observer, and the return value is still 0.
  if (PrivateBuffer.size() > OSIS_MESSAGE_LIMIT) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "OSIS message of %zu bytes is larger than %zu bytes and was not sent",
               PrivateBuffer.size(), OSIS_MESSAGE_LIMIT);
    return 0;
  }
  SendOsisPrivate(PrivateBuffer.data(), PrivateBuffer.size());
  if (PartOne(part)) SendOsisPublic(PublicBuffer.data(), PublicBuffer.size());
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_DEBUG, 0, "OSIS Send  Buffer Size %d",
             static_cast<int>(PrivateBuffer.size()));
  if (FrameObserver) FrameObserver(part, PublicBuffer, PrivateBuffer);
  return 0;
}

int EndOsisDocument(int part) {
  AppendBoth(part, "</Qev_Osis> \r\n");
  return EndOsisMessage(part);
}

// 1 means the text was handed to the selected channels, not that a write succeeded; 0 means
// blocked or deselected.
int SendOsisPrivate(const char* text, size_t length) {
  if (Blocked(true)) return 0;
  if (PrivateSelection <= OSIS_SELECT_NONE) return 0;
  WriteSide(OsisPrivateChannels, OSIS_PRIVATE_CHANNELS, PrivateSelection, text, length);
  return 1;
}

int SendOsisPublic(const char* text, size_t length) {
  // False, because the exception for keep-alive answers does not extend to the public side.
  if (Blocked(false)) return 0;
  if (PublicSelection <= OSIS_SELECT_NONE) return 0;
  WriteSide(OsisPublicChannels, OSIS_PUBLIC_CHANNELS, PublicSelection, text, length);
  return 1;
}

int SendOsisKeepAliveAnswer() {
  BeginOsisMessage(2, "XXX");
  KeepAliveAnswerActive = true;
  AppendOsisVerbatim(2, "!");
  // The flag must still be set here, as the block is tested while the message is sent. Unlike
  // AnswerKeepAlive, this reaches all selected private channels.
  EndOsisMessage(2);
  KeepAliveAnswerActive = false;
  return 0;
}

const std::string& OsisPublicText() { return PublicBuffer; }
const std::string& OsisPrivateText() { return PrivateBuffer; }

// Returns the previous observer so that a caller can put it back; an empty one turns observing
// off.
OsisFrameObserver SetOsisFrameObserver(OsisFrameObserver observer) {
  return std::exchange(FrameObserver, std::move(observer));
}

}  // namespace skx::osis
