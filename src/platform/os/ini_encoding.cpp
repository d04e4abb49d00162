#include "platform/os/ini_encoding.h"

#include "platform/os/cp1252.h"

namespace skx::os::ini {

namespace {

// The file as every reader of outside text decodes it; but UTF-16 holding
// half a character is refused as well: its text has U+FFFD there, which a
// write of another key would put into the file in its place.
FileText DecodeIniFile(std::string_view bytes) {
  FileText file = DecodeTextFile(bytes);
  if (file.encoding != TextEncoding::kUtf16Le && file.encoding != TextEncoding::kUtf16Be)
    return file;
  const std::string half = UnpairedSurrogate(bytes.substr(ByteOrderMark(file.encoding).size()),
                                             file.encoding == TextEncoding::kUtf16Be);
  if (half.empty()) return file;
  FileText refused;
  refused.refusal = "is UTF-16, but " + half +
                    ", half of a character without its other half (was the file cut or joined?)";
  return refused;
}

}  // namespace

std::optional<std::string> DecodeText(std::string_view bytes, TextEncoding* encoding,
                                      std::string* refusal) {
  FileText file = DecodeIniFile(bytes);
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
  FileText file = DecodeIniFile(bytes);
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
