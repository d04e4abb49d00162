#include "platform/os/cp1252_nearest.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <array>
#include <unordered_map>

#include "platform/os/cp1252.h"

namespace skx::os {
namespace {

// What no compatibility decomposition reaches: letters with a stroke, bar,
// hook or tail (their base letter), the dotless i, the capital sharp s, the
// apostrophe n, and the hyphens and the minus sign (a '-'). In code point
// order, for the binary search.
struct HandLetters {
  char32_t cp;
  std::u16string_view letters;
};
constexpr std::array<HandLetters, 82> kHandLetters = {{
    {0x0110, u"D"},   // Đ
    {0x0111, u"d"},   // đ
    {0x0126, u"H"},   // Ħ
    {0x0127, u"h"},   // ħ
    {0x0131, u"i"},   // ı
    {0x0138, u"k"},   // ĸ
    {0x0141, u"L"},   // Ł
    {0x0142, u"l"},   // ł
    {0x0149, u"'n"},  // ŉ
    {0x014A, u"N"},   // Ŋ
    {0x014B, u"n"},   // ŋ
    {0x0166, u"T"},   // Ŧ
    {0x0167, u"t"},   // ŧ
    {0x0180, u"b"},   // ƀ
    {0x0181, u"B"},   // Ɓ
    {0x0182, u"B"},   // Ƃ
    {0x0183, u"b"},   // ƃ
    {0x0187, u"C"},   // Ƈ
    {0x0188, u"c"},   // ƈ
    {0x0189, u"D"},   // Ɖ
    {0x018A, u"D"},   // Ɗ
    {0x018B, u"D"},   // Ƌ
    {0x018C, u"d"},   // ƌ
    {0x0191, u"F"},   // Ƒ
    {0x0193, u"G"},   // Ɠ
    {0x0197, u"I"},   // Ɨ
    {0x0198, u"K"},   // Ƙ
    {0x0199, u"k"},   // ƙ
    {0x019A, u"l"},   // ƚ
    {0x019D, u"N"},   // Ɲ
    {0x019E, u"n"},   // ƞ
    {0x019F, u"O"},   // Ɵ
    {0x01A4, u"P"},   // Ƥ
    {0x01A5, u"p"},   // ƥ
    {0x01AB, u"t"},   // ƫ
    {0x01AC, u"T"},   // Ƭ
    {0x01AD, u"t"},   // ƭ
    {0x01AE, u"T"},   // Ʈ
    {0x01B2, u"V"},   // Ʋ
    {0x01B3, u"Y"},   // Ƴ
    {0x01B4, u"y"},   // ƴ
    {0x01B5, u"Z"},   // Ƶ
    {0x01B6, u"z"},   // ƶ
    {0x01E4, u"G"},   // Ǥ
    {0x01E5, u"g"},   // ǥ
    {0x0220, u"N"},   // Ƞ
    {0x0221, u"d"},   // ȡ
    {0x0224, u"Z"},   // Ȥ
    {0x0225, u"z"},   // ȥ
    {0x0234, u"l"},   // ȴ
    {0x0235, u"n"},   // ȵ
    {0x0236, u"t"},   // ȶ
    {0x0237, u"j"},   // ȷ
    {0x023A, u"A"},   // Ⱥ
    {0x023B, u"C"},   // Ȼ
    {0x023C, u"c"},   // ȼ
    {0x023D, u"L"},   // Ƚ
    {0x023E, u"T"},   // Ⱦ
    {0x023F, u"s"},   // ȿ
    {0x0240, u"z"},   // ɀ
    {0x0243, u"B"},   // Ƀ
    {0x0244, u"U"},   // Ʉ
    {0x0246, u"E"},   // Ɇ
    {0x0247, u"e"},   // ɇ
    {0x0248, u"J"},   // Ɉ
    {0x0249, u"j"},   // ɉ
    {0x024A, u"Q"},   // Ɋ
    {0x024B, u"q"},   // ɋ
    {0x024C, u"R"},   // Ɍ
    {0x024D, u"r"},   // ɍ
    {0x024E, u"Y"},   // Ɏ
    {0x024F, u"y"},   // ɏ
    {0x1E9A, u"a"},   // ẚ
    {0x1E9C, u"s"},   // ẜ
    {0x1E9D, u"s"},   // ẝ
    {0x1E9E, u"ß"},   // ẞ
    {0x1EFE, u"Y"},   // Ỿ
    {0x1EFF, u"y"},   // ỿ
    {0x2010, u"-"},   // hyphen
    {0x2011, u"-"},   // non-breaking hyphen
    {0x2012, u"-"},   // figure dash
    {0x2212, u"-"},   // minus sign
}};

std::u16string_view HandNearest(char32_t cp) {
  const auto* found =
      std::lower_bound(kHandLetters.begin(), kHandLetters.end(), cp,
                       [](const HandLetters& row, char32_t c) { return row.cp < c; });
  return found != kHandLetters.end() && found->cp == cp ? found->letters : std::u16string_view{};
}

bool IsCombiningMark(char32_t cp) { return cp >= kFirstCombiningMark && cp <= kLastCombiningMark; }

// The letters and marks a hand entry or a compatibility decomposition gives
// for the code point, as Windows-1252 code points; marks join the letter
// before them as ComposedCp1252Letter has it and are left out otherwise.
// Empty when any part has no letter of the code page (α in ά, the slash of
// a fraction, a code point without a decomposition).
std::u16string Decomposed(char32_t cp) {
  const QString parts = QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_KD);
  std::u16string letters;
  for (const char32_t part : parts.toUcs4()) {
    if (IsCombiningMark(part)) {
      if (letters.empty()) return {};
      if (const char32_t composed = ComposedCp1252Letter(letters.back(), part); composed != 0)
        letters.back() = static_cast<char16_t>(composed);
      continue;
    }
    if (CodePointToCp1252(part) >= 0) {
      letters.push_back(static_cast<char16_t>(part));
      continue;
    }
    const std::u16string_view hand = HandNearest(part);
    if (hand.empty()) return {};
    letters += hand;
  }
  return letters;
}

// The letters a combining mark joins into a Windows-1252 letter, and what
// each becomes.
struct Composition {
  char32_t mark;
  std::u16string_view letters;
  std::u16string_view composed;
};
constexpr std::array<Composition, 8> kCompositions = {{
    {0x0300, u"AEIOUaeiou", u"ÀÈÌÒÙàèìòù"},
    {0x0301, u"AEIOUYaeiouy", u"ÁÉÍÓÚÝáéíóúý"},
    {0x0302, u"AEIOUaeiou", u"ÂÊÎÔÛâêîôû"},
    {0x0303, u"ANOano", u"ÃÑÕãñõ"},
    {0x0308, u"AEIOUYaeiouy", u"ÄËÏÖÜŸäëïöüÿ"},
    {0x030A, u"Aa", u"Åå"},
    {0x030C, u"SZsz", u"ŠŽšž"},
    {0x0327, u"Cc", u"Çç"},
}};

}  // namespace

std::u16string NearestCp1252Letters(char32_t cp) {
  const std::u16string_view hand = HandNearest(cp);
  if (!hand.empty()) return std::u16string(hand);
  // Names repeat their few letters from outside the code page over and over;
  // each is decomposed once per thread. The bound keeps a text of countless
  // different characters from growing the cache without end.
  constexpr size_t kMostRemembered = 4096;
  thread_local std::unordered_map<char32_t, std::u16string> remembered;
  if (const auto found = remembered.find(cp); found != remembered.end()) return found->second;
  if (remembered.size() >= kMostRemembered) remembered.clear();
  return remembered.emplace(cp, Decomposed(cp)).first->second;
}

char32_t ComposedCp1252Letter(char32_t letter, char32_t mark) {
  for (const Composition& composition : kCompositions) {
    if (composition.mark != mark) continue;
    for (size_t i = 0; i < composition.letters.size(); ++i) {
      if (composition.letters[i] == letter) return composition.composed[i];
    }
  }
  return 0;
}

}  // namespace skx::os
