#include "platform/os/cp1252_nearest.h"

#include <array>
#include <string_view>

namespace skx::os {
namespace {

// One letter per code point of Latin Extended-A and -B (U+0100..U+024F) and
// of Latin Extended Additional (U+1E00..U+1EFF): the nearest Windows-1252
// letter; '?' where there is none, '*' where two letters stand for it (see
// kDigraphs). Letters the code page has themselves (Œ, Š, ƒ ...) stand for
// themselves.
constexpr std::u16string_view kLatinExtended =
    u"AaAaAaCcCcCcCcDd"  // U+0100
    u"DdEeEeEeEeEeGgGg"  // U+0110
    u"GgGgHhHhIiIiIiIi"  // U+0120
    u"Ii**JjKkkLlLlLlL"  // U+0130
    u"lLlNnNnNn*NnOoOo"  // U+0140
    u"OoŒœRrRrRrSsSsSs"  // U+0150
    u"ŠšTtTtTtUuUuUuUu"  // U+0160
    u"UuUuWwYyŸZzZzŽžs"  // U+0170
    u"bBBb???CcDDDd???"  // U+0180
    u"?FƒG???IKkl??NnO"  // U+0190
    u"Oo??Pp?????tTtTU"  // U+01A0
    u"u?VYyZz?????????"  // U+01B0
    u"????*********AaI"  // U+01C0
    u"iOoUuÜüÜüÜüÜü?Ää"  // U+01D0
    u"AaÆæGgGgKkOoOo??"  // U+01E0
    u"j***Gg??NnÅåÆæØø"  // U+01F0
    u"AaAaEeEeIiIiOoOo"  // U+0200
    u"RrRrUuUuSsTt??Hh"  // U+0210
    u"Nd??ZzAaEeÖöÕõOo"  // U+0220
    u"OoYylntj??ACcLTs"  // U+0230
    u"z??BU?EeJjQqRrYy"  // U+0240
    ;
constexpr char32_t kLatinExtendedFirst = 0x0100;
static_assert(kLatinExtended.size() == 0x0250 - kLatinExtendedFirst);

constexpr std::u16string_view kLatinAdditional =
    u"AaBbBbBbÇçDdDdDd"  // U+1E00
    u"DdDdÈèÉéEeEeEeFf"  // U+1E10
    u"GgHhHhHhHhHhIiÏï"  // U+1E20
    u"KkKkKkLlLlLlLlMm"  // U+1E30
    u"MmMmNnNnNnNnÕõÕõ"  // U+1E40
    u"ÒòÓóPpPpRrRrRrRr"  // U+1E50
    u"SsSsSsŠšSsTtTtTt"  // U+1E60
    u"TtUuUuUuÚúÜüVvVv"  // U+1E70
    u"WwWwWwWwWwXxXxYy"  // U+1E80
    u"ZzZzZzhtwyasssß?"  // U+1E90
    u"AaAaÂâÂâÂâÂâÂâÁá"  // U+1EA0
    u"ÀàAaÃãAaEeEeEeÊê"  // U+1EB0
    u"ÊêÊêÊêÊêIiIiOoOo"  // U+1EC0
    u"ÔôÔôÔôÔôÔôÓóÒòOo"  // U+1ED0
    u"ÕõOoUuUuÚúÙùUuUu"  // U+1EE0
    u"UuYyYyYyYy????Yy"  // U+1EF0
    ;
constexpr char32_t kLatinAdditionalFirst = 0x1E00;
static_assert(kLatinAdditional.size() == 0x1F00 - kLatinAdditionalFirst);

struct Digraph {
  char32_t cp;
  std::u16string_view letters;
};
constexpr std::array<Digraph, 15> kDigraphs = {{
    {0x0132, u"IJ"},
    {0x0133, u"ij"},
    {0x0149, u"'n"},
    {0x01C4, u"DŽ"},
    {0x01C5, u"Dž"},
    {0x01C6, u"dž"},
    {0x01C7, u"LJ"},
    {0x01C8, u"Lj"},
    {0x01C9, u"lj"},
    {0x01CA, u"NJ"},
    {0x01CB, u"Nj"},
    {0x01CC, u"nj"},
    {0x01F1, u"DZ"},
    {0x01F2, u"Dz"},
    {0x01F3, u"dz"},
}};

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

std::u16string_view LetterIn(std::u16string_view table, char32_t first, char32_t cp) {
  if (cp < first || cp - first >= table.size()) return {};
  const std::u16string_view letter = table.substr(cp - first, 1);
  if (letter == u"?") return {};
  if (letter == u"*") {
    for (const Digraph& digraph : kDigraphs) {
      if (digraph.cp == cp) return digraph.letters;
    }
    return {};
  }
  return letter;
}

}  // namespace

std::u16string_view NearestCp1252Letters(char32_t cp) {
  const std::u16string_view extended = LetterIn(kLatinExtended, kLatinExtendedFirst, cp);
  return extended.empty() ? LetterIn(kLatinAdditional, kLatinAdditionalFirst, cp) : extended;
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
