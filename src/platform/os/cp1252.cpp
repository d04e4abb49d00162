/*
 * Converts text between Windows-1252 and UTF-8 and changes the case of Windows-1252 text. Going
 * out, each byte becomes one code point and then its UTF-8 bytes. Coming in, each UTF-8 sequence
 * is decoded, joined to the letter before it if it is a combining mark, and otherwise stored as
 * its own byte, as nearest letters or as '?'. The case functions work byte by byte, so they keep
 * the length of the text.
 */
#include "platform/os/cp1252.h"

#include <array>

#include "platform/os/cp1252_nearest.h"
#include "platform/os/text_encoding.h"

namespace skx::os {
namespace {

// Code points of the bytes 0x80..0x9F; the rest of the table is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The lead byte carries the length and the top bits, each following byte six more. U+00E9 gives C3
// A9, and U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Letters of the alphabets before the punctuation and symbols of U+2000 on
// (Latin, Greek, Cyrillic ...): what a combining mark is written after.
bool IsLetter(char32_t cp) {
  if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z');
  // U+00D7 and U+00F7 are the multiplication and division signs, which sit among the Latin-1
  // letters.
  return cp >= 0xC0 && cp < 0x2000 && cp != 0xD7 && cp != 0xF7;
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  // Takes an unsigned byte because a signed char of 0x80 or more would be negative and index
  // outside the table.
  if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
  return byte;
}

int CodePointToCp1252(char32_t cp) {
  // Code points 0x80..0x9F are left to the table, since most of those bytes stand for other
  // characters there. U+2019 is found at index 18 and gives 0x92; U+0080 is not in the table and
  // gives -1.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (size_t k = 0; k < kHighControls.size(); ++k) {
    if (kHighControls[k] == cp) return static_cast<int>(0x80 + k);
  }
  return -1;
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  // The extra quarter is only a guess to save reallocations; the string still grows when accents
  // need more.
  out.reserve(text.size() + text.size() / 4);
  for (char c : text) AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  bool altered = false;
  return Utf8ToCp1252(text, &altered);
}

std::string Utf8ToCp1252(std::string_view text, bool* altered) {
  *altered = false;
  std::string out;
  out.reserve(text.size());
  // Whether the last character written was a letter a combining mark sits on.
  bool afterLetter = false;
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const size_t len = Utf8SequenceLength(text, i, &cp);
    if (len == 0) {
      // A malformed byte is kept as it is and does not count as altered; a mark after it has no
      // letter to join.
      out.push_back(text[i]);
      afterLetter = false;
      ++i;
      continue;
    }
    i += len;
    // While afterLetter is true, out is not empty, because each letter has written at least one
    // byte. That makes out.back() valid below.
    if (cp >= kFirstCombiningMark && cp <= kLastCombiningMark) {
      if (!afterLetter) {
        out.push_back('?');
        *altered = true;
        continue;
      }
      // The mark joins the letter before it where the code page has the
      // pair as one letter, and is left out where it has not.
      const char32_t composed =
          ComposedCp1252Letter(Cp1252ToCodePoint(static_cast<unsigned char>(out.back())), cp);
      if (composed != 0) {
        // Overwrites the base letter: 'e' followed by U+0301 leaves the single byte 0xE9. This
        // relies on the composed letter having a byte in the code page. afterLetter stays set, so
        // a second mark is tried against the new letter.
        out.back() = static_cast<char>(CodePointToCp1252(composed));
      } else {
        *altered = true;
      }
      continue;
    }
    // Judged by the character as written, before it is replaced. A letter that ends up as '?'
    // still counts, so a mark following it does not add a second '?'.
    afterLetter = IsLetter(cp);
    if (const int byte = CodePointToCp1252(cp); byte >= 0) {
      out.push_back(static_cast<char>(byte));
      continue;
    }
    *altered = true;
    // One character may become several letters, so the output can hold more bytes than characters
    // were read.
    const std::u16string nearest = NearestCp1252Letters(cp);
    if (nearest.empty()) out.push_back('?');
    for (const char16_t letter : nearest)
      out.push_back(static_cast<char>(CodePointToCp1252(letter)));
    // A mark after a full-width or other compatibility letter joins the
    // plain letter it became.
    if (!nearest.empty()) afterLetter = afterLetter || IsLetter(nearest.back());
  }
  return out;
}

char ToUpper1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
  // Capitals lie 0x20 below their small letters, so 0xE9 becomes 0xC9. 0xF7 is skipped because it
  // is the division sign and would turn into the multiplication sign. 0xDF (ß) lies outside the
  // range and stays.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
  // These four pairs do not follow the 0x20 distance and are mapped one by one.
  switch (b) {
    case 0x9A:
      return static_cast<char>(0x8A);  // š
    case 0x9C:
      return static_cast<char>(0x8C);  // œ
    case 0x9E:
      return static_cast<char>(0x8E);  // ž
    case 0xFF:
      return static_cast<char>(0x9F);  // ÿ
    default:
      return c;
  }
}

char ToLower1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 0x20);
  // The mirror of ToUpper1252: 0xD7 is a sign, not a letter, and the range stops before 0xDF.
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 0x20);
  switch (b) {
    case 0x8A:
      return static_cast<char>(0x9A);
    case 0x8C:
      return static_cast<char>(0x9C);
    case 0x8E:
      return static_cast<char>(0x9E);
    case 0x9F:
      return static_cast<char>(0xFF);
    default:
      return c;
  }
}

std::string UpperCase1252(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToUpper1252(c);
  return out;
}

std::string LowerCase1252(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToLower1252(c);
  return out;
}

// Compares against plain ranges instead of calling toupper, so the result does not depend on the
// process locale.
char ToUpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = ToUpperAscii(c);
  return out;
}

}  // namespace skx::os
