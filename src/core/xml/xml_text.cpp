/*
 * Converts text in both directions at the XML border, each way in a single pass; bytes are
 * filtered before the conversion out, while each character is still one byte.
 */
#include "core/xml/xml_text.h"

#include "platform/os/cp1252.h"

namespace skx::xml {

std::string ToXmlUtf8(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 && b != '\t' && b != '\n' && b != '\r') continue;
    kept.push_back(c);
  }
  return os::Cp1252ToUtf8(kept);
}

std::string FromXmlUtf8(const unsigned char* utf8, bool* altered) {
  bool changed = false;
  // The local flag stands in, so the code below can write without testing the pointer.
  if (altered == nullptr) altered = &changed;
  *altered = false;
  if (utf8 == nullptr) return {};
  return os::Utf8ToCp1252(reinterpret_cast<const char*>(utf8), altered);
}

}  // namespace skx::xml
