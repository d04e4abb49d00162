/*
 * Hands out a fixed set of static buffers in turn, so callers hold several results at once and
 * free none. A slot is reused by the TEXT_RING_SLOTS-th request after its own. The index has no
 * lock, so requests must not run on several threads at once.
 */
#include "core/util/text_ring.h"

#include <cstdarg>
#include <cstdio>

#include "core/util/text_copy.h"

namespace skx {
namespace {

char TextRing[TEXT_RING_SLOTS][TEXT_RING_SLOT_SIZE];
int TextRingIndex = 0;

}  // namespace

char* NextRingSlot() {
  TextRingIndex = (TextRingIndex + 1) % TEXT_RING_SLOTS;
  char* slot = TextRing[TextRingIndex];
  slot[0] = '\0';
  return slot;
}

char* RingCopy(const char* text) { return CopyText(NextRingSlot(), TEXT_RING_SLOT_SIZE, text); }

char* RingFormat(const char* format, ...) {
  char* slot = NextRingSlot();
  va_list args;
  va_start(args, format);
  std::vsnprintf(slot, TEXT_RING_SLOT_SIZE, format, args);
  va_end(args);
  return slot;
}

}  // namespace skx
