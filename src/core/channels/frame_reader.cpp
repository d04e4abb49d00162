/*
 * Keeps the frame state between calls, so a text split over several reads is put together before
 * it is delivered. Feed goes through the bytes one at a time; Follow has to come first, as it
 * clears the state when the connection number changes.
 */
#include "core/channels/frame_reader.h"

#include "core/log/log.h"

namespace skx {

void FrameReader::Feed(std::string_view bytes,
                       const std::function<void(std::string&& text)>& complete) {
  for (const char byte : bytes) {
    if (byte == FRAME_START) {
      if (inFrame_) {
        LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                   "%s: unfinished frame of %zu bytes dropped", label_.c_str(), buffer_.size());
      }
      buffer_.clear();
      inFrame_ = true;
    } else if (byte == FRAME_END) {
      if (inFrame_) {
        std::string text;
        // The buffer is emptied and the frame ended before the callback runs, so the callback
        // meets a reader ready for the next frame.
        text.swap(buffer_);
        inFrame_ = false;
        complete(std::move(text));
      }
    } else if (inFrame_) {
      // With a limit of 4, a frame of four bytes passes and the fifth byte drops it.
      if (buffer_.size() >= limit_) {
        LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "%s: frame over %zu bytes dropped",
                   label_.c_str(), limit_);
        buffer_.clear();
        buffer_.shrink_to_fit();
        inFrame_ = false;
      } else {
        buffer_ += byte;
      }
    }
  }
}

bool FrameReader::Follow(int32_t connection) {
  if (connection == connection_) return false;
  if (inFrame_) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "%s: unfinished frame of %zu bytes dropped: the connection changed", label_.c_str(),
               buffer_.size());
  }
  Reset();
  connection_ = connection;
  return true;
}

void FrameReader::Reset() {
  buffer_.clear();
  inFrame_ = false;
}

}  // namespace skx
