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

namespace {

bool Unicode(TextEncoding encoding) { return encoding != TextEncoding::kWindows1252; }

void AppendUnit(std::string& out, char32_t unit, bool bigEndian) {
  const char high = static_cast<char>(unit >> 8);
  const char low = static_cast<char>(unit & 0xFF);
  out += bigEndian ? high : low;
  out += bigEndian ? low : high;
}

}  // namespace

std::optional<std::string> TextToChange(std::string_view bytes, TextEncoding* encoding,
                                        std::string* refusal) {
  FileText file = DecodeTextFile(bytes);
  *encoding = file.encoding;
  *refusal = std::move(file.refusal);
  if (!refusal->empty()) return std::nullopt;
  if (!Unicode(file.encoding)) return std::string(bytes);
  return std::move(file.utf8);
}

std::string InChangeForm(std::string_view text, TextEncoding encoding) {
  return Unicode(encoding) ? Cp1252ToUtf8(text) : std::string(text);
}

std::string EncodeChanged(std::string_view text, TextEncoding encoding) {
  if (encoding != TextEncoding::kUtf16Le && encoding != TextEncoding::kUtf16Be)
    return std::string(ByteOrderMark(encoding)) + std::string(text);
  const bool bigEndian = encoding == TextEncoding::kUtf16Be;
  std::string out(ByteOrderMark(encoding));
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    // The text came from the file's own UTF-16 or from Cp1252ToUtf8: whole.
    const size_t length = Utf8SequenceLength(text, i, &cp);
    if (length == 0) {
      cp = 0xFFFD;
      ++i;
    } else {
      i += length;
    }
    if (cp < 0x10000) {
      AppendUnit(out, cp, bigEndian);
    } else {
      cp -= 0x10000;
      AppendUnit(out, 0xD800 + (cp >> 10), bigEndian);
      AppendUnit(out, 0xDC00 + (cp & 0x3FF), bigEndian);
    }
  }
  return out;
}

}  // namespace skx::os::ini
