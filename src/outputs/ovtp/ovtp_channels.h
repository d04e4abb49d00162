// The two notification channels [OVTP1] and [OVTP2]: the feeds announce each
// distributed file on them, and the ODF feed sends its messages whole. A
// text goes out as STX, the text, ETX. Nothing a peer sends is used: it is
// read in small pieces and dropped.
//
// User-interface thread only.
#pragma once

#include <cstdint>
#include <string>

#include "core/channels/channel.h"

namespace skx::outputs {

inline constexpr int OVTP_CHANNELS = 2;
// Targets of SendOvtpText.
inline constexpr int OVTP_FIRST = 0;
inline constexpr int OVTP_SECOND = 1;
inline constexpr int OVTP_BOTH = 2;
// The connection-status list that shows them.
inline constexpr uint32_t OVTP_LIST_ID = 2211;

extern Channel OvtpChannels[OVTP_CHANNELS];

// Configures both channels from their sections and opens those that have a
// "Portnum" (none under "/standalone"). A channel still open from an
// earlier call is closed first. 0.
int OpenOvtpChannels();
// The number of channels the last OpenOvtpChannels opened, and those of
// its clients that linked later on their reconnect timer.
int OpenOvtpChannelCount();
// The reconnect timer of the owner window: each open client channel whose
// connection is gone, or was never made, connects again.
void ReconnectLostOvtpChannels();
// Closes both (shutdown, tests). 0.
int CloseOvtpChannels();

// Frames the text and writes it to the first channel (target 0), the second
// (1) or both (2, first OVTP1). A control byte other than tab, CR and LF
// becomes a blank first, so no text can end a frame early. 1 when the text
// went to the channels, 0 when none is open.
int SendOvtpText(const char* text, int target);

// The framed bytes of a text as SendOvtpText writes them.
std::string FrameOvtpText(const char* text);

}  // namespace skx::outputs
