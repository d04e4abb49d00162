/*
 * Filters a text byte by byte, keeping the order of what remains. The ranges are written out so
 * that the locale has no influence; the result may be empty.
 */
#include "core/util/plain_file_name.h"

namespace skx {

namespace {

bool KeptInFileName(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

}  // namespace

std::string PlainFileName(const std::string& text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text)
    if (KeptInFileName(static_cast<unsigned char>(c))) kept.push_back(c);
  return kept;
}

}  // namespace skx
