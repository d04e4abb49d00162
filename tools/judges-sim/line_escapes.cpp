/*
 * Turns raw line bytes into printable ASCII and back. Escape handles any byte, while Unescape
 * walks the text one escape at a time and stops at the first backslash it cannot read, leaving the
 * bytes decoded so far in its output.
 */
#include "line_escapes.h"

#include <cstdio>

namespace judges_sim {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string Escape(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    // As a signed char 0xA7 would be negative; the unsigned value 167 passes the test against 0x7E
    // and prints as the two digits A7.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      text += "\\\\";
    } else if (c == '\r') {
      text += "\\r";
    } else if (c == '\n') {
      text += "\\n";
    } else if (c == '\t') {
      text += "\\t";
    } else if (byte < 0x20 || byte > 0x7E) {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      text += hex;
    } else {
      text += c;
    }
  }
  return text;
}

bool Unescape(std::string_view text, std::string* bytes, std::string* error) {
  bytes->clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      *bytes += text[i];
      continue;
    }
    const char kind = i + 1 < text.size() ? text[i + 1] : '\0';
    if (kind == '\\' || kind == 'r' || kind == 'n' || kind == 't') {
      *bytes += kind == 'r' ? '\r' : kind == 'n' ? '\n' : kind == 't' ? '\t' : '\\';
      ++i;
      continue;
    }
    // A wrong kind, a bad digit or a text that ends early leaves low at -1, so one test covers
    // them all. For \xA7 high is 10 and low is 7, giving 167.
    const int high = kind == 'x' && i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
    const int low = high >= 0 && i + 3 < text.size() ? HexDigit(text[i + 3]) : -1;
    if (low < 0) {
      *error = "unknown escape at \"" + std::string(text.substr(i, 4)) +
               "\" (use \\\\, \\r, \\n, \\t or \\xNN)";
      return false;
    }
    *bytes += static_cast<char>(high * 16 + low);
    i += 3;
  }
  return true;
}

}  // namespace judges_sim
