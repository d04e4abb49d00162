// Refused connections reach the log once per peer and minute, so that a peer
// that keeps knocking cannot fill the log file.
#pragma once

#include <cstdint>

#include "platform/net/socket_address.h"

namespace skx {

// The least time between two log lines about one refused peer.
inline constexpr int64_t kRefusalLogIntervalMs = 60 * 1000;

// Logs "<name> Connection from <peer> refused" unless that peer's refusal
// was logged less than a minute ago (on the monotonic clock).
void LogRefusedPeer(const char* name, const net::SocketAddress& peer);

// Logs, as rarely, "<name> Connection from <peer> waits: <holder> holds the
// link" for an allowed peer that came while another was served.
void LogPeerWaits(const char* name, const net::SocketAddress& peer,
                  const net::SocketAddress& holder);

// Every peer's next line is due again (a new configuration, tests).
void ForgetLoggedRefusals();

}  // namespace skx
