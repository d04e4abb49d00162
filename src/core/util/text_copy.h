// Bounded copies into the program's fixed-size text buffers: a text longer
// than the buffer is cut, never written past its end.
#pragma once

#include <cstddef>

namespace skx {

// Copies at most size - 1 bytes of source and always terminates target.
// A null source counts as the empty text. Returns target.
char* CopyText(char* target, size_t size, const char* source);

// As CopyText, but takes at most count bytes of source.
char* CopyTextN(char* target, size_t size, const char* source, size_t count);

template <size_t N>
char* CopyText(char (&target)[N], const char* source) {
  return CopyText(target, N, source);
}

}  // namespace skx
