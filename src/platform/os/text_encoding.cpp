/*
 * Finds out how a file's bytes are encoded and turns them into UTF-8, or into a refusal that says
 * where the trouble lies. DecodeTextFile goes by the byte-order mark and leaves unmarked bytes to
 * DecodeUnmarked, which judges by a scan of the whole text. Utf8SequenceLength is the strict
 * decoder under the scan, the positions, the control-character search and the trimming; it answers
 * 0 for malformed input and leaves each caller to decide how to go on. Unpaired UTF-16 surrogates
 * do not make decoding fail: UnpairedSurrogate is a separate check on the raw bytes.
 */
#include "platform/os/text_encoding.h"

#include <cstdio>

#include "platform/os/cp1252.h"
#include "platform/os/paths.h"

namespace skx::os {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
// The length is given because the mark holds zero bytes, at which a plain C string would end.
constexpr std::string_view kUtf32LeMark{"\xFF\xFE\0\0", 4};
constexpr std::string_view kUtf32BeMark{"\0\0\xFE\xFF", 4};

// The UTF-16 code unit at byte offset i.
char32_t Utf16Unit(std::string_view bytes, size_t i, bool bigEndian) {
  // The caller ensures that i + 1 is within bytes. Going through unsigned char keeps bytes from
  // 0x80 up from turning negative before the shift.
  const auto a = static_cast<unsigned char>(bytes[i]);
  const auto b = static_cast<unsigned char>(bytes[i + 1]);
  return bigEndian ? (a << 8 | b) : (b << 8 | a);
}

}  // namespace

// Describes the first surrogate without a partner, or returns an empty text. The bytes are
// expected without their mark, which would otherwise count as a column.
std::string UnpairedSurrogate(std::string_view bytes, bool bigEndian) {
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = Utf16Unit(bytes, i, bigEndian);
    const bool high = unit >= 0xD800 && unit < 0xDC00;
    if (high && i + 3 < bytes.size() && Utf16Unit(bytes, i + 2, bigEndian) >= 0xDC00 &&
        Utf16Unit(bytes, i + 2, bigEndian) < 0xE000) {
      // A proper pair is one character, so it takes a single column.
      i += 2;
    } else if (unit >= 0xD800 && unit < 0xE000) {
      char text[64];
      std::snprintf(text, sizeof text, "line %zu, column %zu holds %04X", line, column,
                    static_cast<unsigned>(unit));
      return text;
    } else if (unit == '\n' || unit == '\r') {
      // CR LF ends one line.
      const bool crLf =
          unit == '\r' && i + 3 < bytes.size() && Utf16Unit(bytes, i + 2, bigEndian) == '\n';
      if (crLf) i += 2;
      ++line;
      column = 1;
      continue;
    }
    ++column;
  }
  return {};
}

// Converts unit by unit, joining surrogate pairs; an odd last byte is left out, which
// DecodeTextFile rules out beforehand.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  auto unit = [&](size_t i) { return Utf16Unit(bytes, i, bigEndian); };
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t cp = unit(i);
    if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) < 0xE000) {
      // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written
      // below as F0 9F 98 80.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      // A surrogate alone has no valid UTF-8 form, so the replacement character stands in for it.
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x800) {
      // The shift binds tighter than the or: 0xE9 gives C3 and then A9.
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

// Returns the number of bytes of the sequence at i and stores its code point, or returns 0 and
// leaves *cp alone when the bytes are malformed. i must be within text.
size_t Utf8SequenceLength(std::string_view text, size_t i, char32_t* cp) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  size_t len = 0;
  char32_t value = 0;
  if (b0 < 0x80) {
    *cp = b0;
    return 1;
  }
  if ((b0 & 0xE0) == 0xC0) {
    len = 2;
    value = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3;
    value = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4;
    value = b0 & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is malformed.
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    value = (value << 6) | (b & 0x3F);
  }
  // Indexed by length, the smallest code point that needs that many bytes. C0 80 decodes to 0,
  // below 0x80, and is refused as overlong; ED A0 80 gives 0xD800 and is refused as a surrogate.
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[len] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *cp = value;
  return len;
}

std::string ControlCharacterIn(std::string_view utf8) {
  size_t character = 0;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = 0;
    const size_t len = Utf8SequenceLength(utf8, i, &cp);
    // A malformed byte is passed over as one character, so the count goes on, but it is not
    // reported itself.
    i += len == 0 ? 1 : len;
    ++character;
    // Tabs and line ends are below 0x20 and are reported too.
    if (len != 0 && (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))) {
      char text[64];
      std::snprintf(text, sizeof text, "U+%04X at its character %zu", static_cast<unsigned>(cp),
                    character);
      return text;
    }
  }
  return {};
}

namespace {

// Where the byte at offset stands as an editor shows it: "line 3, column 7",
// lines ended by CR LF, LF or a CR alone, a column a character (a UTF-8
// sequence one character where the file is read as UTF-8, every byte one in
// Windows-1252).
std::string Position(std::string_view text, size_t offset, bool utf8Characters) {
  size_t line = 1;
  size_t column = 1;
  for (size_t i = 0; i < offset;) {
    const char c = text[i];
    if (c == '\n' || c == '\r') {
      ++line;
      column = 1;
      i += (c == '\r' && i + 1 < offset && text[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    char32_t cp = 0;
    const size_t len = utf8Characters ? Utf8SequenceLength(text, i, &cp) : 1;
    i += len == 0 ? 1 : len;
    ++column;
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Two hexadecimal digits, high half first: 0x9D gives "9D".
std::string ByteName(char byte) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const auto b = static_cast<unsigned char>(byte);
  return {kDigits[b >> 4], kDigits[b & 0xF]};
}

bool UndefinedInWindows1252(char byte) {
  switch (static_cast<unsigned char>(byte)) {
    case 0x81:
    case 0x8D:
    case 0x8F:
    case 0x90:
    case 0x9D:
      return true;
    default:
      return false;
  }
}

// The offsets of the first byte that begins no UTF-8 sequence and of the
// first sequence of more than one byte; npos where there is none.
struct Utf8Scan {
  // npos means none was found; multiByteLength stays 0 as long as firstMultiByte is npos.
  size_t firstMalformed = std::string_view::npos;
  size_t firstMultiByte = std::string_view::npos;
  size_t multiByteLength = 0;
};

// Goes on after a malformed byte, as DecodeUnmarked needs both findings to tell Windows-1252 from
// a mixture.
Utf8Scan ScanUtf8(std::string_view text) {
  Utf8Scan scan;
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const size_t len = Utf8SequenceLength(text, i, &cp);
    if (len == 0) {
      if (scan.firstMalformed == std::string_view::npos) scan.firstMalformed = i;
      // Moves by one byte only, since the next one may begin a valid sequence.
      ++i;
      continue;
    }
    if (len > 1 && scan.firstMultiByte == std::string_view::npos) {
      scan.firstMultiByte = i;
      scan.multiByteLength = len;
    }
    i += len;
  }
  return scan;
}

FileText Refused(std::string why) {
  FileText refused;
  refused.refusal = std::move(why);
  return refused;
}

// An unmarked file: UTF-8 when all of it is, else Windows-1252 when nothing
// of it is UTF-8 of more than one byte.
FileText DecodeUnmarked(std::string_view bytes) {
  const Utf8Scan scan = ScanUtf8(bytes);
  FileText file;
  if (scan.firstMalformed == std::string_view::npos) {
    // Pure ASCII reads the same in both encodings and is reported as Windows-1252.
    file.encoding = scan.firstMultiByte == std::string_view::npos ? TextEncoding::kWindows1252
                                                                  : TextEncoding::kUtf8;
    file.utf8 = std::string(bytes);
    return file;
  }
  const char stray = bytes[scan.firstMalformed];
  // A lone E9 after "caf" makes the file Windows-1252, and C3 A9 there makes it UTF-8. With both
  // in one file neither reading fits, so it is refused.
  if (scan.firstMultiByte != std::string_view::npos) {
    const std::string utf8Line = Position(bytes, scan.firstMultiByte, true);
    return Refused("mixes UTF-8 and Windows-1252: " + Position(bytes, scan.firstMalformed, true) +
                   " holds the byte " + ByteName(stray) + ", which is no UTF-8, and " +
                   utf8Line.substr(0, utf8Line.find(',')) + " holds UTF-8 (\"" +
                   TextAsWritten(bytes.substr(scan.firstMultiByte, scan.multiByteLength)) +
                   "\"); save it all in one of them, as UTF-8");
  }
  // Columns are counted by bytes here, as no multi-byte sequence was found.
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (UndefinedInWindows1252(bytes[i])) {
      return Refused("holds the byte " + ByteName(bytes[i]) + " at " + Position(bytes, i, false) +
                     ", which is no UTF-8 and which Windows-1252 leaves undefined");
    }
  }
  file.encoding = TextEncoding::kWindows1252;
  file.utf8 = Cp1252ToUtf8(bytes);
  return file;
}

}  // namespace

FileText DecodeTextFile(std::string_view bytes) {
  // The UTF-32 marks are tested first, because the little-endian one begins with the UTF-16 mark
  // FF FE. Zero bytes are accepted only after a UTF-16 mark, where plain ASCII letters contain
  // them.
  if (bytes.starts_with(kUtf32LeMark) || bytes.starts_with(kUtf32BeMark) ||
      (!bytes.starts_with(kUtf16LeMark) && !bytes.starts_with(kUtf16BeMark) &&
       bytes.find('\0') != std::string_view::npos)) {
    return Refused(
        "is neither UTF-8, Windows-1252 nor UTF-16 with a byte-order mark (UTF-32, or zero "
        "bytes without a mark): save it as UTF-8 text");
  }
  FileText file;
  if (bytes.starts_with(kUtf8Mark)) {
    const std::string_view text = bytes.substr(kUtf8Mark.size());
    // The mark settles the encoding, so a stray byte is refused instead of falling back to
    // Windows-1252. Positions count from after the mark.
    const size_t stray = ScanUtf8(text).firstMalformed;
    if (stray != std::string_view::npos) {
      return Refused("begins with UTF-8's byte-order mark, but " + Position(text, stray, true) +
                     " holds the byte " + ByteName(text[stray]) + ", which is no UTF-8");
    }
    file.encoding = TextEncoding::kUtf8Bom;
    file.utf8 = std::string(text);
  } else if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) {
    const bool bigEndian = bytes.starts_with(kUtf16BeMark);
    // Both UTF-16 marks are two bytes long, so one size serves for either.
    const std::string_view text = bytes.substr(kUtf16LeMark.size());
    if (text.size() % 2 != 0) {
      return Refused(
          "is UTF-16 of an odd number of bytes: its last byte is half a character (was the file "
          "cut short?)");
    }
    file.encoding = bigEndian ? TextEncoding::kUtf16Be : TextEncoding::kUtf16Le;
    file.utf8 = Utf16ToUtf8(text, bigEndian);
  } else {
    file = DecodeUnmarked(bytes);
    if (!file.refusal.empty()) return file;
  }
  // Two files joined: the second's mark would read as a letter of its first
  // line.
  if (const size_t mark = file.utf8.find(kUtf8Mark); mark != std::string::npos) {
    // The search runs on the decoded text and so covers UTF-16 as well, where a unit FEFF has
    // become EF BB BF by now.
    return Refused("holds a byte-order mark inside it, at " + Position(file.utf8, mark, true) +
                   " (files joined?)");
  }
  return file;
}

// The lines are views into text, which must outlive them. A line end at the very end opens no
// further line, so "a\n" gives one line and "a\n\nb" three, the middle one empty.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == text.npos) break;
    // compare stops at the end of the text, so a final CR is simply no match and counts one byte.
    text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
  }
  return lines;
}

// DecodeTextFile strips the mark and keeps only the encoding; this gives the mark back, empty for
// an encoding without one.
std::string_view ByteOrderMark(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::kUtf8Bom:
      return kUtf8Mark;
    case TextEncoding::kUtf16Le:
      return kUtf16LeMark;
    case TextEncoding::kUtf16Be:
      return kUtf16BeMark;
    case TextEncoding::kWindows1252:
    case TextEncoding::kUtf8:
    case TextEncoding::kUnreadable:
      break;
  }
  return {};
}

// Trims whole characters at both ends and stops at a malformed byte, which is kept. The result is
// a view into utf8, empty when all of it is blank.
std::string_view TrimUnicodeBlanks(std::string_view utf8) {
  auto blank = [](char32_t cp) {
    return cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 || cp == 0x1680 ||
           (cp >= 0x2000 && cp <= 0x200A) || cp == 0x2028 || cp == 0x2029 || cp == 0x202F ||
           cp == 0x205F || cp == 0x3000;
  };
  size_t begin = 0;
  while (begin < utf8.size()) {
    char32_t cp = 0;
    const size_t len = Utf8SequenceLength(utf8, begin, &cp);
    if (len == 0 || !blank(cp)) break;
    begin += len;
  }
  size_t end = utf8.size();
  while (end > begin) {
    // The start of the last character: back over the continuation bytes.
    size_t start = end - 1;
    while (start > begin && end - start < 4 &&
           (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80)
      --start;
    char32_t cp = 0;
    // The sequence must end exactly at end, which rules out stray continuation bytes. For "a"
    // followed by C2 A0, start goes back to 1, the length 2 fits and the no-break space is cut.
    if (Utf8SequenceLength(utf8, start, &cp) != end - start || !blank(cp)) break;
    end = start;
  }
  return utf8.substr(begin, end - begin);
}

}  // namespace skx::os
