/*
 * Formats through a fixed buffer, so a result is cut to 511 characters.
 */
#include "run/judges_link/line_text.h"

#include <cstdarg>
#include <cstdio>

namespace skx::run {

std::string LineText(const char* format, ...) {
  char buffer[512];
  va_list args;
  va_start(args, format);
  const int length = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  if (length < 0) return "";
  // vsnprintf returns the uncut length, which can exceed the buffer.
  return std::string(buffer, std::min<size_t>(size_t(length), sizeof buffer - 1));
}

}  // namespace skx::run
