// The ring of ten shared result texts. Lookups and text operations write their
// result into the next slot and return it, so up to ten results can be used in
// one expression without allocating; a result stays valid for the next nine
// ring calls. User-interface thread only; callers copy what they keep.
#pragma once

#include <cstddef>

namespace skx {

inline constexpr int TEXT_RING_SLOTS = 10;
inline constexpr size_t TEXT_RING_SLOT_SIZE = 1000;  // 999 characters

// Takes the next slot, emptied.
char* NextRingSlot();

// Takes the next slot and copies text into it (cut at 999 characters).
char* RingCopy(const char* text);

// Takes the next slot and formats into it (cut at 999 characters).
char* RingFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace skx
