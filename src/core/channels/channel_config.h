// Setting a channel up from its INI section, describing it in the log.
#pragma once

#include "core/channels/channel.h"

namespace skx {

// Puts every field back to its cleared value, closing the channel first
// when it is still open.
void ClearChannel(Channel* channel);

// Fills the channel from [section] of the program's INI file. 0 when it is
// configured; -1 when "Portnum" is missing (logged when reportMissingPort is
// 1) or the peer's host name does not resolve.
// Keep-alive intervals a server waits for a word from its peer before it
// drops it, unless "IdleTimeout" says otherwise.
inline constexpr int IDLE_TIMEOUT_KEEP_ALIVES = 5;

int ConfigureChannel(Channel* channel, const char* section, int reportMissingPort);

// Stores the display id and logs the channel's settings under the label.
void DescribeChannel(Channel* channel, const char* label, uint32_t displayId);

// True for a TCP channel (one configured with a port, "IPPort").
bool IsIpChannel(const Channel* channel);

// The addresses in "AllowedPeers": true when the list is empty or names the
// address. Entries are dotted addresses separated by commas or blanks.
bool PeerAllowed(const Channel* channel, const net::SocketAddress& peer);

}  // namespace skx
