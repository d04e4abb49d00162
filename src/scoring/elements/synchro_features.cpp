/*
 * Decides which difficulty-group features belong to a synchronized element and adds the lowest
 * ones still absent. The base code leads through FindElement to the element's type letter, the
 * letter to a prefix, and the prefix is searched in the group's comma-separated list for the
 * segment type. AddLowestFeatures reads and extends the shared SynchroFeatureList, so that list
 * has to hold the element's own features before the call.
 */
#include "scoring/elements/synchro_features.h"

#include <cstring>
#include <string>

#include "core/util/text_copy.h"
#include "scoring/elements/element_detail_search.h"
#include "scoring/elements/element_lists.h"
#include "scoring/elements/element_lookup.h"
#include "scoring/elements/lookup_text.h"

namespace skx::scoring {
namespace {

struct PrefixRow {
  char type;
  const char* prefix;
};

// Type letters are case-sensitive: 'P' and 'p' are different rows. A letter without a row gives an
// empty prefix, to which no feature applies.
constexpr PrefixRow kPrefixes[] = {
    {'D', "PB"},   {'E', "C"},  {'F', "L"},  {'G', "MF"},  {'H', "MI"},  {'I', "I"},  {'K', "Co"},
    {'O', "SySp"}, {'P', "Pa"}, {'b', "SE"}, {'d', "BSS"}, {'e', "CSS"}, {'f', "Cr"}, {'g', "GL"},
    {'h', "ME"},   {'k', "PL"}, {'l', "TC"}, {'S', "NHE"}, {'m', "Mi"},  {'n', "TE"}, {'o', "B"},
    {'p', "W"},    {'q', "AB"}, {'r', "AL"}, {'s', "AC"},  {'t', "AW"},  {'W', "TW"},
};

const char* ApplyListOf(const store::DgrRecord& group, int16_t segmentType) {
  return segmentType == 'S' ? group.DGR_APPLYS : group.DGR_APPLY;
}

// ",list," holds ",prefix,".
bool ApplyListNames(const char* list, const char* prefix) {
  // The added commas make whole entries match: "C" is found in "C,Pa" but not in "Co,Pa". Text
  // past 62 characters, the first comma included, is not searched.
  std::string text = "," + std::string(list) + ",";
  if (text.size() > 62) text.resize(62);
  return Contains(text, "," + std::string(prefix) + ",");
}

std::string BasePrefix(int16_t categoryType, int16_t segmentType, const char* baseCode) {
  char prefix[SYNCHRO_PREFIX_SIZE];
  SynchroGroupPrefix(FindElement(categoryType, segmentType, baseCode, ANY_CALC_GROUP)->ELM_TYPE,
                     prefix);
  return prefix;
}

// The level-free code of the last group whose "+DGR_CODEL" is the feature.
std::string FeatureGroupOf(const char* feature) {
  const std::string upper = UpperCopy(feature, SYNCHRO_FEATURE_SIZE - 1);
  std::string group;
  for (const store::DgrRecord& g : DifficultyGroupList) {
    if (g.DGR_CODEL[0] == '\0') continue;
    if (UpperCopy(("+" + std::string(g.DGR_CODEL)).c_str(), SYNCHRO_FEATURE_SIZE) == upper) {
      group = g.DGR_CODENL;
    }
  }
  return group;
}

}  // namespace

void SynchroGroupPrefix(char elementType, char* prefix) {
  prefix[0] = '\0';
  for (const PrefixRow& row : kPrefixes) {
    if (row.type == elementType) {
      CopyText(prefix, SYNCHRO_PREFIX_SIZE, row.prefix);
      return;
    }
  }
}

int32_t FeatureAppliesToElement(int16_t categoryType, int16_t segmentType, const char* feature,
                                const char* baseCode) {
  const store::DgrRecord* group = FindDifficultyGroup(categoryType, segmentType, feature, "");
  if (group->DGR_ID < 1 || group->DGR_CODEL[0] != '\0') return 0;
  const std::string prefix = BasePrefix(categoryType, segmentType, baseCode);
  if (prefix.empty()) return 0;
  return ApplyListNames(ApplyListOf(*group, segmentType), prefix.c_str()) ? 1 : 0;
}

int32_t AddLowestFeatures(int16_t categoryType, int16_t segmentType, const char* baseCode,
                          char* output, size_t outputSize) {
  std::string groups[SYNCHRO_FEATURE_SLOTS];
  int32_t count = SynchroFeatureList.count;
  if (count < 0) count = 0;
  if (count > SYNCHRO_FEATURE_SLOTS) count = SYNCHRO_FEATURE_SLOTS;
  for (int32_t i = 0; i < count; ++i) groups[i] = FeatureGroupOf(SynchroFeatureList.text[i]);

  std::string added;
  const std::string prefix = BasePrefix(categoryType, segmentType, baseCode);
  if (!prefix.empty()) {
    for (const store::DgrRecord& g : DifficultyGroupList) {
      // Segment types other than 'S' and 'F' get 0, so nothing is added for them.
      const char mark = segmentType == 'S' ? g.DGR_LOWEST : segmentType == 'F' ? g.DGR_LOWEFP : 0;
      if (mark != 'X') continue;
      bool held = false;
      // Groups are compared by their level-free code, so any level already present counts: if the
      // rows "X1" and "X3" share DGR_CODENL "X", a listed "+X3" keeps "X1" out.
      for (int32_t i = 0; i < count && !held; ++i) held = groups[i] == g.DGR_CODENL;
      // An empty or single-blank level code gives no feature to add.
      if (held || std::strcmp(g.DGR_CODEL, " ") <= 0) continue;
      if (!ApplyListNames(ApplyListOf(g, segmentType), prefix.c_str())) continue;
      if (count >= SYNCHRO_FEATURE_SLOTS) break;
      const std::string feature = "+" + std::string(g.DGR_CODEL);
      added += feature;
      AddSynchroFeature(feature.c_str());
      // Recording the group at once keeps a second lowest row of the same group from being added.
      groups[count++] = g.DGR_CODENL;
    }
  }
  // The output gets the new features alone, such as "+X1+Y1", and an empty text when none was
  // added.
  if (output != nullptr && outputSize > 0) CopyText(output, outputSize, added.c_str());
  return 1;
}

}  // namespace skx::scoring
