#include "core/channels/peer_refusal_log.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "core/log/log.h"
#include "platform/os/clock.h"

namespace skx {

void LogRefusedPeer(const char* name, const net::SocketAddress& peer) {
  static std::mutex mutex;
  // Peer address -> when its refusal was last logged. Entries older than the
  // interval are dropped as new refusals come, so the map stays small.
  static std::map<uint32_t, int64_t> lastLogged;
  const int64_t now = os::MonotonicMs();
  {
    std::lock_guard<std::mutex> lock(mutex);
    auto found = lastLogged.find(peer.address);
    if (found != lastLogged.end() && now - found->second < kRefusalLogIntervalMs) return;
    std::erase_if(lastLogged,
                  [now](const auto& entry) { return now - entry.second >= kRefusalLogIntervalMs; });
    lastLogged[peer.address] = now;
  }
  const std::string from = net::DottedAddress(peer);
  LogMessage(0, LOG_GROUP_CHANNEL, LOG_PROBLEM, 0, "%s Connection from %s refused", name,
             from.c_str());
}

}  // namespace skx
