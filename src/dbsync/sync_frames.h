// Cutting the received bytes of a sync channel into texts: a text stands
// between STX and ETX. Bytes outside a frame (the peer's keep-alive zero
// bytes among them) are dropped; a new STX drops an unfinished frame; ETX
// ends the frame and empties it, so a stray ETX delivers nothing; a frame
// that grows past its limit is dropped up to its ETX.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace skx::dbsync {

inline constexpr size_t SYNC_FRAME_LIMIT = 1024 * 1024;

class SyncFrameReader {
 public:
  // label names the channel in log lines.
  explicit SyncFrameReader(std::string label = "DBSync") : label_(std::move(label)) {}

  // Feeds the bytes in order; every completed text goes to complete.
  void Feed(std::string_view bytes, const std::function<void(std::string&& text)>& complete);
  // Forgets a frame that is under way (a new link starts afresh).
  void Reset();

 private:
  std::string label_;
  std::string buffer_;
  bool inFrame_ = false;
};

}  // namespace skx::dbsync
