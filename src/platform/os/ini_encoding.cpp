#include "platform/os/ini_encoding.h"

#include "platform/os/cp1252.h"

namespace skx::os::ini {

std::optional<std::string> DecodeText(std::string_view bytes, TextEncoding* encoding,
                                      std::string* refusal) {
  FileText file = DecodeTextFile(bytes);
  *encoding = file.encoding;
  *refusal = std::move(file.refusal);
  if (!refusal->empty()) return std::nullopt;
  return Utf8ToCp1252(file.utf8);
}

std::string EncodeText(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::kUtf8Bom || encoding == TextEncoding::kUtf8)
    return std::string(ByteOrderMark(encoding)) + Cp1252ToUtf8(text);
  if (encoding != TextEncoding::kUtf16Le && encoding != TextEncoding::kUtf16Be)
    return std::string(text);
  const bool bigEndian = encoding == TextEncoding::kUtf16Be;
  std::string out(ByteOrderMark(encoding));
  for (char c : text) {
    // Every Windows-1252 character lies in the basic plane: one unit each.
    const char32_t cp = Cp1252ToCodePoint(static_cast<unsigned char>(c));
    const char high = static_cast<char>(cp >> 8);
    const char low = static_cast<char>(cp & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  }
  return out;
}

}  // namespace skx::os::ini
