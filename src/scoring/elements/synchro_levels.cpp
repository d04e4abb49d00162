/*
 * Turns one synchronized element, a group text with "+" features, into the element detail it
 * stands for. SynchroElementLevels sends features that apply to the element into the difficulty
 * text and collects the others in the shared SynchroFeatureList, where a weaker feature of a
 * limited kind gives way to a stronger one. Group rules then complete the list before the detail
 * is searched with it. Each call clears and refills that list, so its content belongs to the
 * latest element analysed. SynchroElementOfCode wraps this and reads the matching element row.
 */
#include "scoring/elements/synchro_levels.h"

#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/util/text_copy.h"
#include "scoring/elements/element_detail_search.h"
#include "scoring/elements/element_lists.h"
#include "scoring/elements/element_lookup.h"
#include "scoring/elements/element_row.h"
#include "scoring/elements/lookup_text.h"
#include "scoring/elements/synchro_features.h"

namespace skx::scoring {
namespace {

constexpr size_t kCodeChars = 100;
constexpr size_t kMaxFeatureWithPlus = 6;

// Empty pieces are skipped, so "+FE3++B" yields "FE3" and "B".
std::vector<std::string> Tokens(const std::string& rest) {
  std::vector<std::string> tokens;
  size_t start = 0;
  while (start < rest.size()) {
    size_t end = rest.find('+', start);
    if (end == std::string::npos) end = rest.size();
    if (end > start) tokens.push_back(rest.substr(start, end - start));
    start = end + 1;
  }
  return tokens;
}

// Past the end the level is '\0', which ranks below every digit, so a feature without a level
// loses to one with a level digit.
char LevelAt(const std::string& text, size_t at) { return at < text.size() ? text[at] : '\0'; }

// Compares an upper-cased copy because the group rules add lower-case texts such as "+sl1" and
// "+fm", which CountFeatures has to recognise for its filling loops to end at their target.
bool FeatureStartsWith(int32_t index, const char* prefix) {
  return StartsWith(UpperCopy(SynchroFeatureList.text[index], SYNCHRO_FEATURE_SIZE), prefix);
}

int CountFeatures(const char* prefix) {
  int n = 0;
  for (int32_t i = 0; i < SynchroFeatureList.count; ++i) n += FeatureStartsWith(i, prefix);
  return n;
}

void RemoveFeatures(const char* prefix) {
  SynchroFeatures kept{};
  for (int32_t i = 0; i < SynchroFeatureList.count; ++i) {
    if (!FeatureStartsWith(i, prefix))
      CopyText(kept.text[kept.count++], SynchroFeatureList.text[i]);
  }
  SynchroFeatureList = kept;
}

// The element slots that keep only the best of their kind: up to three
// "+FE"/"+FM" texts (one unless the group is a moves element) and one "+S"
// text of a pair element. Returns "" when the token is simply listed, the
// old slot text it replaces, or "IGN" when it is dropped.
struct LevelSlots {
  std::string fe[3];
  int feUsed = 0;
  int feSlots = 1;
  std::string s;
  bool sUsed = false;

  std::string TakeFe(const std::string& feature) {
    const char level = LevelAt(feature, 3);
    if (feUsed < feSlots) {
      fe[feUsed++] = feature;
      return "";
    }
    // With the slots full, the first one of the lowest level is challenged, and an equal level
    // does not displace it. With "+FE2", "+FE4" and "+FM3" held, "+FE3" replaces "+FE2", whereas
    // another "+FE2" would be dropped.
    int lowest = 0;
    for (int k = 1; k < feSlots; ++k) {
      if (LevelAt(fe[k], 3) < LevelAt(fe[lowest], 3)) lowest = k;
    }
    if (level <= LevelAt(fe[lowest], 3)) return "IGN";
    std::string old = fe[lowest];
    fe[lowest] = feature;
    return old;
  }

  std::string TakeS(const std::string& feature) {
    if (!sUsed) {
      sUsed = true;
      s = feature;
      return "";
    }
    if (LevelAt(feature, 2) <= LevelAt(s, 2)) return "IGN";
    std::string old = s;
    s = feature;
    return old;
  }
};

// Overwrites in place, so the count and the order of the other features stay as they are.
void ReplaceFeature(const std::string& old, const std::string& feature) {
  for (int32_t i = 0; i < SynchroFeatureList.count; ++i) {
    if (old == SynchroFeatureList.text[i]) {
      CopyText(SynchroFeatureList.text[i], feature.c_str());
      return;
    }
  }
}

// Juniors' short program line: up to three "+SL" features, missing ones at
// level 1, become the level of the line itself.
std::string JuniorLineGroup() {
  while (CountFeatures("+SL") < 3 && AddSynchroFeature("+sl1")) {
  }
  const int count = CountFeatures("+SL");
  int sum = 0;
  for (int32_t i = 0; i < SynchroFeatureList.count; ++i) {
    if (FeatureStartsWith(i, "+SL")) sum += LevelAt(SynchroFeatureList.text[i], 3) - '0';
  }
  RemoveFeatures("+SL");
  // Without any "+SL" feature, when the list took none, the line stays "L" and the division is
  // avoided. Levels 3, 2 and an added 1 give (6 + 1) / 3 = 2, so "L2"; with three features two
  // thirds round up and one third rounds down.
  if (count == 0) return "L";
  return "L" + std::string(1, static_cast<char>('0' + (sum + 1) / count));
}

// The best-valued detail of a pair element among every pair of its features.
const store::EllRecord* BestFeaturePair(int16_t categoryType, int16_t segmentType,
                                        const std::string& group) {
  // The search works with the shared list, so each pair is loaded there in turn and the full list
  // is put back at the end. Four features mean six searches.
  const SynchroFeatures all = SynchroFeatureList;
  const store::EllRecord* best = nullptr;
  int best_value = -100;
  for (int32_t i = 0; i < all.count; ++i) {
    for (int32_t j = i + 1; j < all.count; ++j) {
      ClearSynchroFeatures();
      AddSynchroFeature(all.text[i]);
      AddSynchroFeature(all.text[j]);
      const store::EllRecord* found =
          SearchElementVariants(categoryType, segmentType, 0, group.c_str());
      if (found == nullptr) continue;
      const store::ElmRecord* element = FindElementById(found->ELL_ELM_ID);
      // The strict comparison keeps the earlier pair on equal values, and a value of -100 or less
      // never wins.
      if (element == &NotFoundElement || element->ELM_VAL[5] <= best_value) continue;
      best = found;
      best_value = element->ELM_VAL[5];
    }
  }
  SynchroFeatureList = all;
  return best;
}

}  // namespace

const store::EllRecord* SynchroElementLevels(int16_t categoryType, int16_t segmentType,
                                             const char* part, int32_t* elementId, char* difficulty,
                                             char* extra) {
  const std::string text = UpperCopy(part, kCodeChars);
  const size_t plus = text.find('+');
  std::string group = text.substr(0, plus);
  const std::string rest = plus == std::string::npos ? std::string() : text.substr(plus);

  ClearSynchroFeatures();
  LevelSlots slots;
  slots.feSlots = StartsWith(group, "MF") ? 3 : 1;
  std::string applying;

  for (const std::string& token : Tokens(rest)) {
    if (SynchroFeatureList.count >= SYNCHRO_FEATURE_SLOTS) break;
    const std::string feature = "+" + token;
    if (feature.size() > kMaxFeatureWithPlus) continue;
    if (StartsWith(token, "CE") || StartsWith(token, "SEQ")) continue;
    // These go to the difficulty text instead of the list, so they take no part in the detail
    // search.
    if (FeatureAppliesToElement(categoryType, segmentType, token.c_str(), group.c_str()) == 1) {
      applying += feature;
      continue;
    }
    std::string replaced;
    if (StartsWith(feature, "+FE") || StartsWith(feature, "+FM")) {
      replaced = slots.TakeFe(feature);
    } else if (StartsWith(feature, "+S") && StartsWith(group, "PA")) {
      replaced = slots.TakeS(feature);
    }
    // Empty means a new entry, because a slot was free or the kind is not limited; "IGN" leaves
    // the list alone.
    if (replaced.empty()) {
      AddSynchroFeature(feature.c_str());
    } else if (replaced != "IGN") {
      ReplaceFeature(replaced, feature);
    }
  }

  const bool juniorShort = block::LoadedCategory != nullptr &&
                           block::LoadedCategory->CAT_LEVEL == 'J' && segmentType == 'S';
  // Only the bare group "L" is converted, and before the search, because the new group text
  // carries the level that the "+SL" features held.
  if (group == "L" && juniorShort) group = JuniorLineGroup();
  if (StartsWith(group, "MF")) {
    while (CountFeatures("+FM") < 2 && AddSynchroFeature("+fm")) {
    }
  }

  const store::EllRecord* found = nullptr;
  // More than two features on a pair element are tried two at a time, and no lowest-level features
  // are added in that case.
  if (SynchroFeatureList.count > 2 && group == "PA") {
    found = BestFeaturePair(categoryType, segmentType, group);
  } else {
    char added[SYNCHRO_DIFFICULTY_SIZE];
    AddLowestFeatures(categoryType, segmentType, group.c_str(), added, sizeof added);
    found = SearchElementVariants(categoryType, segmentType, 0, group.c_str());
  }
  if (found == nullptr) found = &NotFoundElementDetail;

  if (difficulty != nullptr) CopyText(difficulty, SYNCHRO_DIFFICULTY_SIZE, applying.c_str());
  if (extra != nullptr) extra[0] = '\0';
  if (elementId != nullptr) *elementId = found->ELL_ELM_ID;
  return found;
}

void SynchroElementOfCode(store::ElmRecord* element, int16_t categoryType, int16_t segmentType,
                          const char* code, char* difficulty, char* extra) {
  *element = NotFoundElement;
  std::string work = UpperCopy(code, 120);
  // Removed after upper-casing, so "+d1" goes as well.
  for (const char* marker : {"+D1", "+D2", "+D3", "+D4"}) work = RemoveAll(work, marker);
  int32_t id = 0;
  SynchroElementLevels(categoryType, segmentType, work.c_str(), &id, difficulty, extra);
  // Without a positive id the row keeps the NotFoundElement values set at the start.
  if (id > 0) ReadElementRow(id, element);
}

}  // namespace skx::scoring
