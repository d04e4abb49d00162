/*
 * Finds the detail row of a synchronized element code whose features may come in a different order
 * than in the list. The features are collected in SynchroFeatureList; SearchElementVariants then
 * places them one depth at a time behind the base code and passes each complete text to
 * MatchElementDetail. The feature list and the placement arrays are shared, so the list has to be
 * cleared before the features of a new code are added, and two searches must not overlap.
 */
#include "scoring/elements/element_detail_search.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/util/text_copy.h"
#include "platform/os/cp1252.h"
#include "scoring/elements/element_lists.h"
#include "scoring/elements/element_lookup.h"
#include "scoring/elements/lookup_text.h"

namespace skx::scoring {

SynchroFeatures SynchroFeatureList;

namespace {

constexpr size_t kCodeChars = 100;
constexpr size_t kPatternChars = 50;

// The variant search's work arrays: the feature text and the feature index
// placed at each depth.
char PlacedFeature[SYNCHRO_FEATURE_SLOTS][SYNCHRO_FEATURE_SIZE];
int32_t PlacedIndex[SYNCHRO_FEATURE_SLOTS];

// The part of text from `start` up to the next separator (or the end), and
// where the part after it starts (npos after the last part).
std::string_view PartAt(std::string_view text, size_t start, char separator, size_t* next) {
  // For "A+B" and '+', start 0 yields "A" with next 2, and start 2 yields "B" with npos. A
  // trailing separator produces one more, empty part.
  const size_t end = text.find(separator, start);
  *next = end == std::string_view::npos ? end : end + 1;
  return text.substr(start, end == std::string_view::npos ? end : end - start);
}

// Every alternative but the last matches when it begins with the code's
// part; the last only when it equals it.
bool PartMatches(std::string_view codePart, std::string_view patternPart) {
  if (codePart == patternPart) return true;
  for (size_t start = 0;;) {
    size_t next = 0;
    const std::string_view alternative = PartAt(patternPart, start, '/', &next);
    // With the pattern part "AB/CD", the code part "A" matches through "AB", but "C" does not
    // match, because "CD" is the last alternative and has to be equal.
    if (next == std::string_view::npos) return alternative == codePart;
    if (StartsWith(alternative, codePart)) return true;
    start = next;
  }
}

// Part by part, and both texts used up together.
bool PatternMatches(std::string_view code, std::string_view pattern) {
  if (code == pattern) return true;
  for (size_t c = 0, p = 0;;) {
    size_t nextCode = 0, nextPattern = 0;
    if (!PartMatches(PartAt(code, c, '+', &nextCode), PartAt(pattern, p, '+', &nextPattern)))
      return false;
    // When only one side is used up the part counts differ and the match fails, as for "A+B"
    // against "A+B+C".
    if (nextCode == std::string_view::npos || nextPattern == std::string_view::npos)
      return nextCode == nextPattern;
    c = nextCode;
    p = nextPattern;
  }
}

bool MayRepeat(const char* feature) {
  const std::string upper = UpperCopy(feature, SYNCHRO_FEATURE_SIZE - 1);
  return StartsWith(upper, "+FE") || StartsWith(upper, "+FM") || StartsWith(upper, "+SL");
}

// Refuses a feature already placed at a lower depth, and also one with the same text unless
// MayRepeat allows it. A list with two equal features of another kind therefore never reaches full
// depth, and its search ends with null.
bool PlacementRejected(int32_t depth, int32_t index) {
  const std::string upper = UpperCopy(SynchroFeatureList.text[index], SYNCHRO_FEATURE_SIZE - 1);
  for (int32_t d = 0; d < depth; ++d) {
    if (PlacedIndex[d] == index) return true;
    if (EqualsUpper(PlacedFeature[d], upper) && !MayRepeat(PlacedFeature[d])) return true;
  }
  return false;
}

}  // namespace

void ClearSynchroFeatures() { std::memset(&SynchroFeatureList, 0, sizeof SynchroFeatureList); }

bool AddSynchroFeature(const char* feature) {
  // A negative count would index in front of the array, so it is treated as an empty list.
  if (SynchroFeatureList.count < 0) SynchroFeatureList.count = 0;
  if (SynchroFeatureList.count >= SYNCHRO_FEATURE_SLOTS) return false;
  CopyText(SynchroFeatureList.text[SynchroFeatureList.count++], feature);
  return true;
}

const store::EllRecord* MatchElementDetail(int16_t, int16_t segmentType, const char* code) {
  const char group = segmentType == 'S' ? 'U' : 'T';
  const std::string search = UpperCopy(code, kCodeChars);
  char pattern[kPatternChars + 1];
  for (const store::EllRecord& detail : ElementDetailList) {
    const size_t length = strnlen(detail.ELL_DETAIL, kPatternChars);
    for (size_t i = 0; i < length; ++i) pattern[i] = os::ToUpper1252(detail.ELL_DETAIL[i]);
    if (!PatternMatches(search, std::string_view(pattern, length))) continue;
    // A matching pattern whose element belongs to the other group does not end the search; later
    // rows are still tried.
    if (FindElementById(detail.ELL_ELM_ID)->ELM_GROUP == group) return &detail;
  }
  return &NotFoundElementDetail;
}

const store::EllRecord* SearchElementVariants(int16_t categoryType, int16_t segmentType,
                                              int32_t depth, const char* baseCode) {
  if (std::strchr(baseCode, '*') != nullptr) return nullptr;
  const int32_t count = SynchroFeatureList.count;
  // All features are placed: the text is joined and looked up. With an empty list this happens at
  // depth 0, so the base code is looked up on its own.
  if (depth >= count || depth >= SYNCHRO_FEATURE_SLOTS) {
    std::string text = baseCode;
    for (int32_t d = 0; d < depth; ++d) text += PlacedFeature[d];
    const store::EllRecord* found = MatchElementDetail(categoryType, segmentType, text.c_str());
    return found->ELL_ID != 0 ? found : nullptr;
  }
  // The number of orders grows as a factorial: ten distinct features without a match mean
  // 3,628,800 complete texts, each compared with the detail list.
  for (int32_t i = 0; i < count; ++i) {
    if (PlacementRejected(depth, i)) continue;
    // Nothing has to be undone after a failed branch, because only entries below the current depth
    // are read and this one is overwritten by the next try.
    CopyText(PlacedFeature[depth], SynchroFeatureList.text[i]);
    PlacedIndex[depth] = i;
    const store::EllRecord* found =
        SearchElementVariants(categoryType, segmentType, depth + 1, baseCode);
    if (found != nullptr) return found;
  }
  return nullptr;
}

}  // namespace skx::scoring
