/*
 * Both copies run through CopyTextN, which first finds how many bytes fit.
 */
#include "core/util/text_copy.h"

#include <cstring>

namespace skx {

char* CopyTextN(char* target, size_t size, const char* source, size_t count) {
  if (target == nullptr || size == 0) return target;
  // With size 4 and source "abcdef", n stops at 3 and leaves room for the zero.
  size_t n = 0;
  if (source != nullptr) {
    while (n < count && n + 1 < size && source[n] != '\0') ++n;
    std::memcpy(target, source, n);
  }
  target[n] = '\0';
  return target;
}

char* CopyText(char* target, size_t size, const char* source) {
  // The largest size_t as count means no limit of its own.
  return CopyTextN(target, size, source, static_cast<size_t>(-1));
}

}  // namespace skx
