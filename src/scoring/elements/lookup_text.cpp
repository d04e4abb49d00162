/*
 * Upper-cases, compares and strips code texts for the lookups, character by character in
 * Windows-1252.
 */
#include "scoring/elements/lookup_text.h"

#include <cstring>

#include "platform/os/cp1252.h"

namespace skx::scoring {

std::string UpperCopy(const char* text, size_t maxChars) {
  if (text == nullptr) return {};
  return os::UpperCase1252(std::string_view(text, strnlen(text, maxChars)));
}

bool EqualsUpper(const char* text, std::string_view upper) {
  size_t i = 0;
  for (; text[i] != '\0'; ++i) {
    if (i >= upper.size() || os::ToUpper1252(text[i]) != upper[i]) return false;
  }
  return i == upper.size();
}

std::string RemoveAll(std::string text, std::string_view pattern) {
  if (pattern.empty()) return text;
  // The search restarts at the front because a removal can join a new match: "aabb" without "ab"
  // becomes "ab", then empty.
  for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern)) {
    text.erase(at, pattern.size());
  }
  return text;
}

}  // namespace skx::scoring
