/*
 * Turns the textual codes and scores of archive files into slot numbers and whole hundredths for a
 * BST row. The functions keep no state; callers test for -1 before using a slot or kind as an
 * index.
 */
#include "exchange/import/archive_bests.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/xml/xml_attribute_value.h"
#include "core/xml/xml_node.h"

namespace skx::exchange {

namespace {

constexpr double kHundredths = 100.0;

bool Is(const std::string& code, const std::string& wanted) { return code == wanted; }

}  // namespace

int BestSlotOfCode(const char* code, char listType) {
  std::string text = code;
  if (text.empty() || (text[0] != 'T' && text[0] != 'S')) return -1;
  const int group = text[0] == 'T' ? 0 : 1;
  const std::string prefix(1, text[0]);
  const bool iceDance = listType == 'D';
  // The short code is looked for anywhere in the text, the others must match whole. "TSP" gives
  // slot 0, or 1 in a list of type 'D'; "STO" gives 1 * 4 + 3 = 7.
  const bool shortCode = text.find(prefix + "SP") != std::string::npos;
  int kind = -1;
  if ((shortCode && !iceDance) || Is(text, prefix + "PD")) {
    kind = 0;
  } else if (Is(text, prefix + "FS") || (shortCode && iceDance)) {
    kind = 1;
  } else if (Is(text, prefix + "FD")) {
    kind = 2;
  } else if (Is(text, prefix + "TO")) {
    kind = 3;
  }
  return kind < 0 ? -1 : group * BEST_KINDS_PER_GROUP + kind;
}

int RecordKindOfType(const char* type) {
  static constexpr const char* kTypes[][2] = {{"SP", "CD"}, {"FS", "OD"}, {"FD", ""}, {"TO", ""}};
  // The empty text must leave here, or it would match the "" in the second column and come out as
  // kind 2.
  if (type == nullptr || type[0] == '\0') return -1;
  for (int kind = 0; kind < BEST_KINDS_PER_GROUP; ++kind) {
    if (std::strcmp(type, kTypes[kind][0]) == 0 || std::strcmp(type, kTypes[kind][1]) == 0)
      return kind;
  }
  return -1;
}

int32_t AttributeHundredthsWide(xml::XmlNode* node, const char* name) {
  const char* text = node->AttributeText(name, 0);
  if (!xml::HoldsNumber(text)) return 0;
  // Rounding mends binary fractions: 1.15 * 100 comes to just under 115, which a plain cast would
  // cut to 114.
  double points = std::round(xml::LeadingDouble(text) * kHundredths);
  if (!std::isfinite(points)) return 0;
  constexpr double kHighest = std::numeric_limits<int32_t>::max();
  constexpr double kLowest = std::numeric_limits<int32_t>::min();
  // The limits come before the cast, as converting a double outside the int32_t range is
  // undefined.
  if (points > kHighest) return std::numeric_limits<int32_t>::max();
  if (points < kLowest) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(points);
}

}  // namespace skx::exchange
