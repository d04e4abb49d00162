// Saving the loaded segment back to the tables: the entries, the
// performances (new ones get the next free PRF_ID), the segment's start
// numbers, nation teams and team entries; then all tables are closed and
// opened again, which flushes every write and reloads the element lists.
#pragma once

#include <cstdint>

namespace skx::scoring {

// 0; -1 when a needed tag is missing (what was written before stays
// written), when a new performance row cannot be appended, or when the
// tables cannot be opened again (logged as an error; the block is kept
// as it is, so nothing of the loaded segment is lost).
[[nodiscard]] int32_t SaveSegment();

}  // namespace skx::scoring
