#include "core/channels/peer_refusal_log.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "core/log/log.h"
#include "platform/os/clock.h"

namespace skx {

namespace {

enum class Why { Refused, Waits };

// True when the peer's line of this kind is due.
std::mutex mutex;
// (kind, peer address) -> when its line was last logged. Entries older
// than the interval are dropped as new lines come, so the map stays small.
std::map<std::pair<Why, uint32_t>, int64_t> lastLogged;

bool Due(Why why, const net::SocketAddress& peer) {
  const int64_t now = os::MonotonicMs();
  std::lock_guard<std::mutex> lock(mutex);
  auto found = lastLogged.find({why, peer.address});
  if (found != lastLogged.end() && now - found->second < kRefusalLogIntervalMs) return false;
  std::erase_if(lastLogged,
                [now](const auto& entry) { return now - entry.second >= kRefusalLogIntervalMs; });
  lastLogged[{why, peer.address}] = now;
  return true;
}

}  // namespace

void ForgetLoggedRefusals() {
  std::lock_guard<std::mutex> lock(mutex);
  lastLogged.clear();
}

void LogRefusedPeer(const char* name, const net::SocketAddress& peer) {
  if (!Due(Why::Refused, peer)) return;
  const std::string from = net::DottedAddress(peer);
  LogMessage(0, LOG_GROUP_CHANNEL, LOG_PROBLEM, 0, "%s Connection from %s refused", name,
             from.c_str());
}

void LogPeerWaits(const char* name, const net::SocketAddress& peer,
                  const net::SocketAddress& holder) {
  if (!Due(Why::Waits, peer)) return;
  const std::string from = net::DottedAddress(peer), by = net::DottedAddress(holder);
  LogMessage(0, LOG_GROUP_CHANNEL, LOG_PROBLEM, 0, "%s Connection from %s waits: %s holds the link",
             name, from.c_str(), by.c_str());
}

}  // namespace skx
