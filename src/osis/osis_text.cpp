/*
 * Makes values fit for a frame, either by blanking control bytes alone or by escaping as well.
 * Both functions share one test for forbidden bytes.
 */
#include "osis/osis_text.h"

namespace skx::osis {
namespace {

// The byte must be unsigned: as a signed char, 0xE9 would be negative and count as below 0x20.
bool Forbidden(unsigned char byte) {
  return byte < 0x20 && byte != '\t' && byte != '\r' && byte != '\n';
}

}  // namespace

std::string CleanOsisValue(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (Forbidden(static_cast<unsigned char>(c))) c = ' ';
  }
  return out;
}

std::string EscapeOsisValue(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // One pass over the input, so the & of an entity just written is not escaped again.
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out.push_back(Forbidden(static_cast<unsigned char>(c)) ? ' ' : c);
    }
  }
  return out;
}

}  // namespace skx::osis
