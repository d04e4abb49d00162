// Small text helpers of the element lookups: upper-case copies of codes cut
// to their buffer sizes and comparisons of list texts in upper case.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace skx::scoring {

// Upper-case copy (Windows-1252) of at most maxChars characters.
std::string UpperCopy(const char* text, size_t maxChars);

// True when the upper-cased text equals upper (which is upper case already).
bool EqualsUpper(const char* text, std::string_view upper);

inline bool Contains(std::string_view text, std::string_view pattern) {
  return text.find(pattern) != std::string_view::npos;
}

inline bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// Every occurrence of pattern removed, again and again until none is left.
std::string RemoveAll(std::string text, std::string_view pattern);

}  // namespace skx::scoring
