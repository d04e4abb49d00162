#include "scoring/elements/element_detail_search.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/text_copy.h"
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

std::vector<std::string_view> SplitParts(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool PartMatches(std::string_view codePart, std::string_view patternPart) {
  if (codePart == patternPart) return true;
  const std::vector<std::string_view> alternatives = SplitParts(patternPart, '/');
  for (size_t i = 0; i < alternatives.size(); ++i) {
    const bool last = i + 1 == alternatives.size();
    if (last ? alternatives[i] == codePart : StartsWith(alternatives[i], codePart)) return true;
  }
  return false;
}

bool PatternMatches(std::string_view code, std::string_view pattern) {
  if (code == pattern) return true;
  const std::vector<std::string_view> codeParts = SplitParts(code, '+');
  const std::vector<std::string_view> patternParts = SplitParts(pattern, '+');
  if (codeParts.size() != patternParts.size()) return false;
  for (size_t i = 0; i < codeParts.size(); ++i) {
    if (!PartMatches(codeParts[i], patternParts[i])) return false;
  }
  return true;
}

bool MayRepeat(const char* feature) {
  const std::string upper = UpperCopy(feature, SYNCHRO_FEATURE_SIZE - 1);
  return StartsWith(upper, "+FE") || StartsWith(upper, "+FM") || StartsWith(upper, "+SL");
}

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
  if (SynchroFeatureList.count < 0) SynchroFeatureList.count = 0;
  if (SynchroFeatureList.count >= SYNCHRO_FEATURE_SLOTS) return false;
  CopyText(SynchroFeatureList.text[SynchroFeatureList.count++], feature);
  return true;
}

const store::EllRecord* MatchElementDetail(int16_t, int16_t segmentType, const char* code) {
  const char group = segmentType == 'S' ? 'U' : 'T';
  const std::string search = UpperCopy(code, kCodeChars);
  for (const store::EllRecord& detail : ElementDetailList) {
    const std::string pattern = UpperCopy(detail.ELL_DETAIL, kPatternChars);
    if (!PatternMatches(search, pattern)) continue;
    if (FindElementById(detail.ELL_ELM_ID)->ELM_GROUP == group) return &detail;
  }
  return &NotFoundElementDetail;
}

const store::EllRecord* SearchElementVariants(int16_t categoryType, int16_t segmentType,
                                              int32_t depth, const char* baseCode) {
  if (std::strchr(baseCode, '*') != nullptr) return nullptr;
  const int32_t count = SynchroFeatureList.count;
  if (depth >= count || depth >= SYNCHRO_FEATURE_SLOTS) {
    std::string text = baseCode;
    for (int32_t d = 0; d < depth; ++d) text += PlacedFeature[d];
    const store::EllRecord* found = MatchElementDetail(categoryType, segmentType, text.c_str());
    return found->ELL_ID != 0 ? found : nullptr;
  }
  for (int32_t i = 0; i < count; ++i) {
    if (PlacementRejected(depth, i)) continue;
    CopyText(PlacedFeature[depth], SynchroFeatureList.text[i]);
    PlacedIndex[depth] = i;
    const store::EllRecord* found =
        SearchElementVariants(categoryType, segmentType, depth + 1, baseCode);
    if (found != nullptr) return found;
  }
  return nullptr;
}

}  // namespace skx::scoring
