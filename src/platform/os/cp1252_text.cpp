#include "platform/os/cp1252_text.h"

#include "platform/os/cp1252.h"

namespace skx::os {

namespace {

template <char (*Fold)(char)>
bool SameFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && Fold(a[i]) != Fold(b[i])) return false;
  }
  return true;
}

}  // namespace

bool SameText1252(std::string_view a, std::string_view b) { return SameFolded<ToUpper1252>(a, b); }

bool SameTextAscii(std::string_view a, std::string_view b) {
  return SameFolded<ToUpperAscii>(a, b);
}

// An all-blank text trims to the empty view at its own end or start, never to a
// view without data: callers copy from the result with memcpy.
std::string_view TrimLeft(std::string_view text, std::string_view blanks) {
  const size_t first = text.find_first_not_of(blanks);
  return text.substr(first == std::string_view::npos ? text.size() : first);
}

std::string_view TrimRight(std::string_view text, std::string_view blanks) {
  // One blank character, the usual case (padded table fields), without a
  // search of the blank set for every character.
  if (blanks.size() == 1) {
    size_t length = text.size();
    while (length > 0 && text[length - 1] == blanks[0]) --length;
    return text.substr(0, length);
  }
  const size_t last = text.find_last_not_of(blanks);
  return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
  return TrimRight(TrimLeft(text, blanks), blanks);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

bool WildcardMatch(std::string_view pattern, std::string_view name) {
  // Greedy with one way back: on a mismatch the last '*' takes one more
  // character. Earlier stars never need to be revisited, so this runs in
  // time proportional to pattern times name at worst, never exponential.
  size_t p = 0, n = 0;
  size_t star = std::string_view::npos, star_name = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      star_name = n;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || ToUpper1252(pattern[p]) == ToUpper1252(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++star_name;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace skx::os
