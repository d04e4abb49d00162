/*
 * Turns an element code into its value by splitting it into parts and looking each one up. The
 * three public functions prepare the text with WorkText and pass it to CodeValue, which picks the
 * rule for '/' separated synchronized elements or the one for '+' separated parts. They differ in
 * what they keep of the outcome: the value with factors and percentages, the bare value, or just
 * the flag for unknown parts. Nothing is stored between calls; the combination switches are read
 * from the settings each time.
 */
#include "scoring/calc/base_value.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/settings/settings.h"
#include "core/store/records.h"
#include "platform/os/cp1252.h"
#include "scoring/calc/element_kind.h"
#include "scoring/calc/round_percent.h"
#include "scoring/elements/element_lists.h"
#include "scoring/elements/element_lookup.h"
#include "scoring/elements/element_row.h"
#include "scoring/elements/lookup_text.h"
#include "scoring/elements/synchro_levels.h"

namespace skx::scoring {
namespace {

constexpr size_t kCodeChars = 100;
constexpr int kBase = 5;  // value column of grade 0
constexpr size_t kDifficultyPartChars = 10;

// Parts that mark a code and name no element of the list.
bool IsMarkerPart(const std::string& part) {
  for (const char* marker : {"SEQ", "COMBO", "REP", "EXEL", "TRANS"})
    if (part == marker) return true;
  return false;
}

// Whether a part the lookup did not find is in order all the same: a marker,
// a listed element marked '*' (without value), or an ice dance code's second
// part, which may be a key-point suffix or a marker the kind is read from.
bool KnownPart(int16_t categoryType, int16_t segmentType, const std::string& part, int16_t dance,
               bool first) {
  // An empty part, as in "3T++2T", counts as known; this test also guarantees a last character for
  // back() below.
  if (part.empty() || IsMarkerPart(part)) return true;
  if (categoryType == 'D' && !first) return true;
  if (part.back() != '*') return false;
  const std::string unmarked = part.substr(0, part.size() - 1);
  // A failed lookup yields the address of NotFoundElement, so a miss is recognised by the pointer
  // and not by the record's content.
  return FindElement(categoryType, segmentType, unmarked.c_str(), dance) != &NotFoundElement;
}

// Sums the parts while tracking the two highest plain values for a sequence. With kind 'C' and
// parts of 800 and 420, BvFactorComboFlag gives 800 + 462 = 1262, and BvFactorCombo12Flag gives
// 880 + 504 = 1384.
int32_t PartsValue(int16_t categoryType, int16_t segmentType, const std::string& work,
                   int16_t dance, char kind, bool factors, bool* unknownPart) {
  // The added '+' closes the last part too, so the find in the loop always hits and needs no npos
  // case.
  const std::string text = work + "+";
  int32_t value = 0;
  int parts = 0;
  bool sequence = false;
  bool transition = false;
  int32_t best = 0;
  int32_t second = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('+', start);
    if (categoryType == 'D' && parts == 2) break;  // an ice dance code has two parts at most
    const std::string part = text.substr(start, end - start);
    start = end + 1;
    ++parts;
    if (part == "SEQ") sequence = true;
    if (part == "TRANS") transition = true;
    const store::ElmRecord* element = FindElement(categoryType, segmentType, part.c_str(), dance);
    if (element == &NotFoundElement &&
        !KnownPart(categoryType, segmentType, part, dance, parts == 1))
      *unknownPart = true;
    const int32_t plain = element->ELM_VAL[kBase];
    int32_t v = plain;
    if (factors && kind == 'C') {
      // When both switches are on, this one wins and the first part keeps its plain value.
      if (BvFactorComboFlag) {
        if (parts > 1) v = RoundPercent(v, 110);
      } else if (BvFactorCombo12Flag) {
        v = RoundPercent(v, parts == 1 ? 110 : 120);
      }
    }
    value += v;
    // A new best pushes the old best down as candidate for second place. Plain values 420, 800,
    // 590 leave best 800 and second 590; two equal highest values fill both places.
    int32_t candidate = plain;
    if (plain > best) {
      candidate = best;
      best = plain;
    }
    if (candidate > second) second = candidate;
  }
  // A sequence replaces the sum by plain values, so combination factors have no effect on it. The
  // transition test comes last and therefore overrides a sequence.
  if (sequence) value = best + second;
  if (transition) value = 0;
  return value;
}

// The two highest points (tenths x 10) of the features that carry points.
int32_t FeaturePoints(int16_t categoryType, int16_t segmentType, const std::string& difficulty) {
  // DGR_POINTS of 5, 3 and 8 become 50, 30 and 80, and the result is 80 + 50 = 130. A single
  // feature counts alone.
  int32_t highest = 0;
  int32_t second = 0;
  size_t start = 0;
  while (start < difficulty.size()) {
    size_t end = difficulty.find('+', start);
    if (end == std::string::npos) end = difficulty.size();
    // Names are cut to ten characters before the lookup.
    const std::string name = difficulty.substr(start, std::min(end - start, kDifficultyPartChars));
    start = end + 1;
    if (name.empty()) continue;
    const int32_t points =
        FindDifficultyGroup(categoryType, segmentType, name.c_str(), "")->DGR_POINTS * 10;
    if (points > highest) {
      second = highest;
      highest = points;
    } else if (points > second) {
      second = points;
    }
  }
  return highest + second;
}

// Adds up the elements between the '/', each with its grade 0 value and its feature points. Two
// found elements worth 530 and 350 give 880, of which 70 % is 616.
int32_t SynchroValue(int16_t categoryType, int16_t segmentType, std::string work,
                     bool* unknownPart) {
  // These markers are removed throughout the text before it is split, so they never reach the
  // element lookup.
  for (const char* marker : {"+D1", "+D2", "+D3", "+D4"}) work = RemoveAll(work, marker);
  int32_t value = 0;
  int parts = 0;
  size_t start = 0;
  // The loop runs once more after the last '/', so a code without any '/' is handled as one
  // element.
  for (bool more = true; more;) {
    size_t end = work.find('/', start);
    more = end != std::string::npos;
    if (!more) end = work.size();
    const std::string part = work.substr(start, end - start);
    start = end + 1;
    // One '*' in any element voids the whole code, and the elements after it are no longer looked
    // up or reported as unknown.
    if (part.find('*') != std::string::npos) {
      value = 0;
      break;
    }
    int32_t id = 0;
    char difficulty[SYNCHRO_DIFFICULTY_SIZE];
    char extra[SYNCHRO_EXTRA_SIZE];
    SynchroElementLevels(categoryType, segmentType, part.c_str(), &id, difficulty, extra);
    // An element without an id is not counted in parts, so one found element beside an unknown one
    // keeps its full value.
    if (id <= 0) {
      if (!part.empty()) *unknownPart = true;
      continue;
    }
    // A new copy for each element keeps values of the previous row from carrying over.
    store::ElmRecord element = NotFoundElement;
    ReadElementRow(id, &element);
    ++parts;
    value += element.ELM_VAL[kBase];
    value += FeaturePoints(categoryType, segmentType, difficulty);
  }
  if (parts > 1) value = RoundPercent(value, 70);
  return value;
}

// The value of the code's parts; *unknownPart becomes true when a part that
// is looked up is not in the list (and so adds nothing).
int32_t CodeValue(int16_t categoryType, int16_t segmentType, const std::string& work, int16_t dance,
                  char kind, bool factors, bool* unknownPart) {
  if (categoryType == 'T') return SynchroValue(categoryType, segmentType, work, unknownPart);
  return PartsValue(categoryType, segmentType, work, dance, kind, factors, unknownPart);
}

// Null becomes an empty text, and strnlen stops at kCodeChars, so a field without a terminating
// zero is not read beyond that length.
std::string WorkText(const char* code) {
  if (code == nullptr) return {};
  return os::UpperCase1252(std::string_view(code, strnlen(code, kCodeChars)));
}

}  // namespace

int16_t ElementBaseValue(int16_t categoryType, int16_t segmentType, const char* code, int16_t dance,
                         char kind, int16_t halfPercent, int16_t dancePercent) {
  const std::string work = WorkText(code);
  if (work.empty()) return 0;
  const int16_t reduction = ElementReductionPercent(kind, work.c_str());
  bool unknownPart = false;
  int32_t value = CodeValue(categoryType, segmentType, work, dance, kind, true, &unknownPart);
  // The order matters because every step rounds. A value of 800 with 110, 100 and 80 percent goes
  // through 880 and 880 to 704.
  value = RoundPercent(value, halfPercent);
  value = RoundPercent(value, dancePercent);
  value = RoundPercent(value, reduction);
  return static_cast<int16_t>(value);
}

int16_t RawElementBaseValue(int16_t categoryType, int16_t segmentType, const char* code,
                            int16_t dance, char kind) {
  const std::string work = WorkText(code);
  if (work.empty()) return 0;
  bool unknownPart = false;
  return static_cast<int16_t>(
      CodeValue(categoryType, segmentType, work, dance, kind, false, &unknownPart));
}

bool HasPartOutsideElementList(int16_t categoryType, int16_t segmentType, const char* code,
                               int16_t dance, char kind) {
  const std::string work = WorkText(code);
  bool unknownPart = false;
  // Only the flag is wanted, so the value is dropped; an empty code reports no unknown part.
  if (!work.empty())
    (void)CodeValue(categoryType, segmentType, work, dance, kind, false, &unknownPart);
  return unknownPart;
}

}  // namespace skx::scoring
