// Cutting the received bytes of a sync channel into texts (the channels'
// STX/ETX frames, core/channels/frame_reader.h), up to SYNC_FRAME_LIMIT bytes
// a text.
#pragma once

#include <cstddef>
#include <string>

#include "core/channels/frame_reader.h"

namespace skx::dbsync {

inline constexpr size_t SYNC_FRAME_LIMIT = 1024 * 1024;

class SyncFrameReader : public FrameReader {
 public:
  explicit SyncFrameReader(std::string label = "DBSync")
      : FrameReader(std::move(label), SYNC_FRAME_LIMIT) {}
};

}  // namespace skx::dbsync
