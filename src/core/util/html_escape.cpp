/*
 * Encodes Windows-1252 text byte by byte for web pages: into a ring slot of limited size, into a
 * string for page markup, or into a string for a link address. The first two drop the bytes that
 * have no character, while the third encodes them like other bytes. Input is read up to its
 * terminating zero, so a null pointer is not allowed.
 */
#include "core/util/html_escape.h"

#include <cstdio>
#include <cstring>

#include "core/util/text_ring.h"
#include "platform/os/cp1252.h"

namespace skx {
namespace {

// The characters Windows-1252 leaves undefined map to C1 controls.
bool IsUndefinedByte(unsigned char b) {
  return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

}  // namespace

char* HtmlEscapeText(const char* text) {
  char* slot = NextRingSlot();
  size_t n = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    const unsigned char b = static_cast<unsigned char>(*p);
    // Holds the byte itself or its numeric reference. The longest reference has four digits, such
    // as "&#8364;" for byte 0x80, and fits with its terminating zero.
    char own[16] = {static_cast<char>(b), '\0'};
    const char* piece = own;
    if (b <= 6 || (b >= 16 && b <= 31) || IsUndefinedByte(b)) continue;
    switch (b) {
      case ' ':
        piece = "&nbsp;";
        break;
      case '<':
        piece = "&lt;";
        break;
      case '>':
        piece = "&gt;";
        break;
      case '&':
        piece = "&amp;";
        break;
      case '"':
        piece = "&quot;";
        break;
      case 127:
        piece = "&#166;";
        break;
      default:
        if (b >= 0x80) std::snprintf(own, sizeof own, "&#%u;", unsigned(os::Cp1252ToCodePoint(b)));
        break;
    }
    const size_t length = std::strlen(piece);
    // Equality stops the loop too, because the last byte of the slot is needed for the terminating
    // zero.
    if (n + length >= TEXT_RING_SLOT_SIZE) break;
    std::memcpy(slot + n, piece, length);
    n += length;
  }
  slot[n] = '\0';
  return slot;
}

std::string HtmlMarkupText(const char* text) {
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    const unsigned char b = static_cast<unsigned char>(*p);
    if (b < 32 || b == 127 || IsUndefinedByte(b)) continue;
    switch (b) {
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '&':
        out += "&amp;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        if (b >= 0x80)
          out += "&#" + std::to_string(os::Cp1252ToCodePoint(b)) + ";";
        else
          out += static_cast<char>(b);
    }
  }
  return out;
}

std::string PercentEncodedText(const char* text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char* p = text; *p != '\0'; ++p) {
    const unsigned char b = static_cast<unsigned char>(*p);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
        b == '.' || b == '_' || b == '~') {
      out += static_cast<char>(b);
    } else {
      out += '%';
      // The high four bits come first, so byte 0xE9 gives "%E9". Because b is unsigned, both
      // indexes stay within 0 to 15.
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

}  // namespace skx
