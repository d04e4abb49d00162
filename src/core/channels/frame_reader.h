// Cutting the received bytes of a channel into texts: a text stands between
// STX and ETX. Bytes outside a frame (a peer's keep-alive zero bytes among
// them) are dropped; a new STX drops an unfinished frame; ETX ends the frame
// and empties it, so a stray ETX delivers nothing; a frame that grows past
// its limit is dropped up to its ETX. An empty frame delivers an empty text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace skx {

inline constexpr char FRAME_START = 0x02;
inline constexpr char FRAME_END = 0x03;

class FrameReader {
 public:
  // label names the channel in log lines; limit is the longest text kept.
  FrameReader(std::string label, size_t limit) : label_(std::move(label)), limit_(limit) {}

  // Feeds the bytes in order; every completed text goes to complete.
  void Feed(std::string_view bytes, const std::function<void(std::string&& text)>& complete);
  // Forgets a frame that is under way (a new link starts afresh).
  void Reset();
  // Called before each Feed with the channel's connection number
  // (Channel::connection): bytes of a new connection never finish a frame
  // that an earlier one began. True when the connection is a new one.
  bool Follow(int32_t connection);

 private:
  std::string label_;
  size_t limit_;
  std::string buffer_;
  bool inFrame_ = false;
  int32_t connection_ = 0;
};

}  // namespace skx
