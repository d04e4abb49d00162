// The live feed's channels and frames. Every message is one frame, STX, the
// XML text, ETX, built whole in memory and written to each chosen channel in
// one write. Part 1 messages go to the public and the private channels,
// Part 2 messages to the private channels only. Only [OsisPublic1] is ever
// opened; the other 23 records stay unconfigured.
//
// Text messages (BeginOsisDocument) declare windows-1250 and are sent in it;
// document messages carry no declaration and are sent in UTF-8, so every
// frame reads in the encoding it declares.
//
// User-interface thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/channels/channel.h"

namespace skx::osis {

inline constexpr int OSIS_PUBLIC_CHANNELS = 4;
inline constexpr int OSIS_PRIVATE_CHANNELS = 20;
// OsisInterface of a public channel; private channels carry their number.
inline constexpr int OSIS_PUBLIC_INTERFACE = 20;
// A message is built in a buffer that grows; a larger one is not sent.
inline constexpr size_t OSIS_MESSAGE_LIMIT = 16u << 20;
// The longest frame a client may send us (between STX and ETX).
inline constexpr int OSIS_RECEIVE_LIMIT = 100;
// Selections: every channel of the side, or none of them.
inline constexpr int32_t OSIS_SELECT_ALL = -1;
inline constexpr int32_t OSIS_SELECT_NONE = -2;

extern Channel OsisPublicChannels[OSIS_PUBLIC_CHANNELS];
extern Channel OsisPrivateChannels[OSIS_PRIVATE_CHANNELS];
// Channels whose opening succeeded; both 0: the feed builds nothing.
extern int32_t OpenOsisPublicCount;
extern int32_t OpenOsisPrivateCount;

// Start-up: opens [OsisPublic1] when it is configured and the program is
// not stand-alone. 0.
int StartOsis();
// "Restart All Interfaces" and the configuration switch: closes all 24
// records (keeping each one's "Configs") and reopens [OsisPublic1] when it
// belongs to the active configuration. 0.
int RestartOsisChannels();
// Configures, registers and opens one record. 0.
int ReopenOsisChannel(Channel* channel, const char* section, int interfaceNumber);
// The reconnect timer of the owner window: each open client record whose
// connection is gone, or was never made, connects again; one that links so
// for the first time counts as open.
void ReconnectLostOsisChannels();

// Around one message: privateFlag 1 chooses private channel index alone,
// anything else public channel index alone. 0.
int SelectOsisChannel(int32_t privateFlag, int32_t index);
int ResetOsisChannelSelection();

// The channels' receive callback (lParam: the Channel): one read of a few
// KiB a call. 0 when the channel is not running, else 1.
intptr_t OsisReceive(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam);

// Building one message. part: odd = Part 1, even = Part 2; the tag is not
// used by the buffered sending.
int BeginOsisMessage(int part, const char* tag);
// BeginOsisMessage, the declaration and the opening root line.
int BeginOsisDocument(int part, const char* tag);
// printf-formatted text; values from the tables must have passed
// EscapeOsisValue (osis_text.h).
int AppendOsisText(int part, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Text taken as it stands.
int AppendOsisVerbatim(int part, std::string_view text);
// The serialised shared document (program text), appended as UTF-8.
int AppendOsisDom(int part, std::string_view serialised);
// ETX and send; a message over OSIS_MESSAGE_LIMIT is logged and not sent.
int EndOsisMessage(int part);
// The closing root line, then EndOsisMessage.
int EndOsisDocument(int part);

// Write to the selected channels of one side: 1 when the text went to the
// channel layer, 0 when sending was skipped.
int SendOsisPrivate(const char* text, size_t length);
int SendOsisPublic(const char* text, size_t length);

// The keep-alive answer STX "!" ETX, Part 2, to the selected channels. 0.
int SendOsisKeepAliveAnswer();

// The last message built for each side (frame bytes as sent).
const std::string& OsisPublicText();
const std::string& OsisPrivateText();

// Tests and the harness see every message that ended: its part and the
// frame of each side (the public one empty for Part 2). Returns the
// observer it replaces.
using OsisFrameObserver =
    std::function<void(int part, const std::string& publicFrame, const std::string& privateFrame)>;
OsisFrameObserver SetOsisFrameObserver(OsisFrameObserver observer);

}  // namespace skx::osis
