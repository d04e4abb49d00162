#include "platform/os/ini_encoding.h"

#include "platform/os/cp1252.h"

namespace skx::os::ini {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr std::string_view kUtf32LeMark{"\xFF\xFE\0\0", 4};
constexpr std::string_view kUtf32BeMark{"\0\0\xFE\xFF", 4};

// UTF-16 (without its mark) to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  auto unit = [&](size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t cp = unit(i);
    if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      out += static_cast<char>(0xC0 | cp >> 6);
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      out += static_cast<char>(0xE0 | cp >> 12);
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | cp >> 18);
      out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
      out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      out += static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  return out;
}

}  // namespace

Encoding DetectEncoding(std::string_view bytes) {
  if (bytes.starts_with(kUtf32LeMark) || bytes.starts_with(kUtf32BeMark))
    return Encoding::kUnreadable;
  if (bytes.starts_with(kUtf8Mark)) return Encoding::kUtf8Bom;
  if (bytes.starts_with(kUtf16LeMark)) return Encoding::kUtf16Le;
  if (bytes.starts_with(kUtf16BeMark)) return Encoding::kUtf16Be;
  if (bytes.find('\0') != std::string_view::npos) return Encoding::kUnreadable;
  return Encoding::kBytes;
}

std::optional<std::string> DecodeText(std::string_view bytes) {
  switch (DetectEncoding(bytes)) {
    case Encoding::kBytes:
      return std::string(bytes);
    case Encoding::kUtf8Bom:
      return Utf8ToCp1252(bytes.substr(kUtf8Mark.size()));
    case Encoding::kUtf16Le:
      return Utf8ToCp1252(Utf16ToUtf8(bytes.substr(kUtf16LeMark.size()), false));
    case Encoding::kUtf16Be:
      return Utf8ToCp1252(Utf16ToUtf8(bytes.substr(kUtf16BeMark.size()), true));
    case Encoding::kUnreadable:
      break;
  }
  return std::nullopt;
}

std::string EncodeText(std::string_view text, Encoding encoding) {
  if (encoding == Encoding::kUtf8Bom) return std::string(kUtf8Mark) + Cp1252ToUtf8(text);
  if (encoding != Encoding::kUtf16Le && encoding != Encoding::kUtf16Be) return std::string(text);
  const bool bigEndian = encoding == Encoding::kUtf16Be;
  std::string out(bigEndian ? kUtf16BeMark : kUtf16LeMark);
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
