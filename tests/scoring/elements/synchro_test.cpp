/*
 * Checks how a synchronized code such as "ME+FE3" is resolved to an element. SynchroElementLevels
 * starts the shared SynchroFeatureList afresh, keeps the features that count, sets those with
 * points of their own aside as text, and seeks a detail pattern that fits; the detail names the
 * element. The other searches use the list as they find it, so their tests set it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scoring/element_rows.h"
#include "scoring/elements/element_detail_search.h"
#include "scoring/elements/synchro_features.h"
#include "scoring/elements/synchro_levels.h"

namespace skx::scoring {
namespace {

std::vector<std::string> Features() {
  std::vector<std::string> list;
  for (int32_t i = 0; i < SynchroFeatureList.count; ++i)
    list.emplace_back(SynchroFeatureList.text[i]);
  return list;
}

// Clearing comes first because adding only appends. Order and repeats are kept, and the tests rely
// on both.
void SetFeatures(std::initializer_list<const char*> features) {
  ClearSynchroFeatures();
  for (const char* f : features) AddSynchroFeature(f);
}

class Synchro : public testing::Test {
 protected:
  void SetUp() override {
    test::ClearAllLists();
    test::LoadSegmentTypes('T', 'F');
    // Rows in group 'T' serve segment 'F' and rows in 'U' serve segment 'S'. The bare codes "B",
    // "ME" and the like are worth 0 and the levelled ones carry the value.
    test::SetElements({
        {19, "B", 'T', 'o', 0},
        {20, "B2", 'T', 'o', 400},
        {21, "B2", 'U', 'o', 350},
        {22, "ME3", 'T', 'h', 500},
        {24, "ME", 'T', 'h', 0},
        {25, "MF", 'T', 'G', 0},
        {26, "MF3", 'T', 'G', 600},
        {27, "PA", 'T', 'P', 0},
        {28, "PA1", 'T', 'P', 300},
        {29, "PA2", 'T', 'P', 450},
        {30, "L", 'U', 'F', 0},
        {31, "L2", 'U', 'F', 330},
        {32, "3A", 'T', 'J', 800},
        {33, "ME", 'U', 'h', 0},
    });
  }
};

TEST_F(Synchro, DetailPatternsMatchPartByPartWithAlternatives) {
  // The patterns are equal, so only the element's group tells the details apart: 21 is in 'U', 20
  // in 'T'. The number of parts must agree too, which is why "B" and "B+TW+TW" fail.
  test::SetDetails({{1, 21, "B+TWIZ/TW"}, {2, 20, "B+TWIZ/TW"}});
  struct Case {
    char segment;
    const char* code;
    int32_t detail;
  };
  // An empty part, as in "B+", begins every alternative.
  const Case cases[] = {
      {'F', "B+TW", 2},   {'S', "B+TW", 1},  // the other group's detail is passed over
      {'F', "b+twi", 2},                     // the first alternative begins with the part
      {'F', "B+TWIZ", 2}, {'F', "B+TWX", 0},   {'F', "B+T", 2},       {'F', "B+", 2},
      {'F', "B", 0},      {'F', "B+TW+TW", 0}, {'F', "B+TWIZ/TW", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(MatchElementDetail('T', c.segment, c.code)->ELL_ID, c.detail);
  }
  EXPECT_EQ(MatchElementDetail('T', 'F', "X"), &NotFoundElementDetail);
}

TEST_F(Synchro, VariantSearchTriesEveryOrderOfTheFeatures) {
  // The features "+SP1", "+TW1" stand in the reverse order of detail 4, so only a search that
  // reorders them finds it. A miss is a null pointer here, hence the assertions before an id is
  // read.
  test::SetDetails({{3, 22, "ME+FE2+FE2"}, {4, 20, "B+TW1+SP1"}, {5, 20, "B+TW1+TW1"}});
  SetFeatures({"+FE2", "+FE2"});
  ASSERT_NE(SearchElementVariants('T', 'F', 0, "ME"), nullptr);
  EXPECT_EQ(SearchElementVariants('T', 'F', 0, "ME")->ELL_ID, 3);
  SetFeatures({"+SP1", "+TW1"});
  ASSERT_NE(SearchElementVariants('T', 'F', 0, "B"), nullptr);
  EXPECT_EQ(SearchElementVariants('T', 'F', 0, "B")->ELL_ID, 4);
  SetFeatures({"+TW1", "+TW1"});  // equal features of other kinds never stand together
  EXPECT_EQ(SearchElementVariants('T', 'F', 0, "B"), nullptr);
  SetFeatures({"+SP1", "+TW1"});
  EXPECT_EQ(SearchElementVariants('T', 'F', 0, "B*"), nullptr);
  SetFeatures({});
  test::SetDetails({{6, 19, "B"}});
  ASSERT_NE(SearchElementVariants('T', 'F', 0, "B"), nullptr);
}

TEST_F(Synchro, GroupPrefixes) {
  const std::pair<char, const char*> cases[] = {{'D', "PB"}, {'O', "SySp"}, {'o', "B"}, {'W', "TW"},
                                                {'t', "AW"}, {'J', ""},     {0, ""}};
  for (const auto& [type, prefix] : cases) {
    // The old text shows that a type without a prefix gives an empty string. 'O' and 'o' are
    // different types.
    char out[SYNCHRO_PREFIX_SIZE] = "xx";
    SynchroGroupPrefix(type, out);
    EXPECT_STREQ(out, prefix) << type;
  }
}

TEST_F(Synchro, FeatureAppliesByApplyListOfTheSegment) {
  test::SetGroups({
      {1, "TW", "", "", "B,ME", 10, 0, 0, "ME"},
      {2, "FE", "FE1", "FE", "B", 0},
  });
  EXPECT_EQ(FeatureAppliesToElement('T', 'F', "TW", "B"), 1);
  EXPECT_EQ(FeatureAppliesToElement('T', 'S', "TW", "B"), 0);  // short: DGR_APPLYS
  EXPECT_EQ(FeatureAppliesToElement('T', 'F', "tw", "ME"), 1);
  EXPECT_EQ(FeatureAppliesToElement('T', 'F', "FE", "B"), 0);   // only level-free groups
  EXPECT_EQ(FeatureAppliesToElement('T', 'F', "TW", "3A"), 0);  // no prefix
  EXPECT_EQ(FeatureAppliesToElement('T', 'F', "XX", "B"), 0);
}

TEST_F(Synchro, LowestFeaturesFillTheMissingFeatureGroups) {
  // The last two values mark the lowest group for the short and the free segment. For "ME" in the
  // free one FE1 and SP1 are marked; "+fe2" already covers FE, whatever its case, so only "+SP1"
  // is added.
  test::SetGroups({
      {10, "FE", "FE1", "FE", "ME", 0, 'X', 'X'},
      {11, "FE", "FE2", "FE", "ME", 0},
      {12, "SP", "SP1", "SP", "ME", 0, 0, 'X'},
      {13, "LI", "LI1", "LI", "B", 0, 'X', 'X'},
  });
  char out[101] = "old";
  SetFeatures({"+fe2"});
  EXPECT_EQ(AddLowestFeatures('T', 'F', "ME", out, sizeof out), 1);
  EXPECT_STREQ(out, "+SP1");
  EXPECT_EQ(Features(), (std::vector<std::string>{"+fe2", "+SP1"}));

  SetFeatures({});
  AddLowestFeatures('T', 'S', "ME", out, sizeof out);
  EXPECT_STREQ(out, "+FE1");

  SetFeatures({});
  AddLowestFeatures('T', 'F', "3A", out, sizeof out);  // type without group prefix
  EXPECT_STREQ(out, "");
  EXPECT_EQ(SynchroFeatureList.count, 0);

  // A list of ten takes no more, although FE and SP are both missing.
  SetFeatures({"+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J"});
  AddLowestFeatures('T', 'F', "ME", out, sizeof out);
  EXPECT_EQ(SynchroFeatureList.count, 10);
}

TEST_F(Synchro, LevelsKeepTheBestFeaturesOfEachSlot) {
  test::SetGroups({{1, "TW", "", "", "B", 10}, {2, "SP", "", "", "B", 5}});
  test::SetDetails({{6, 22, "ME+FE3"}, {7, 20, "B"}, {8, 26, "MF+FE2+FE3+FE4+FM+FM"}});
  int32_t id = -1;
  char difficulty[SYNCHRO_DIFFICULTY_SIZE] = "x";
  char extra[SYNCHRO_EXTRA_SIZE] = "x";

  // One element slot: the higher level replaces the lower.
  EXPECT_EQ(SynchroElementLevels('T', 'F', "me+fe1+fe3", &id, difficulty, extra)->ELL_ID, 6);
  EXPECT_EQ(id, 22);
  EXPECT_EQ(Features(), (std::vector<std::string>{"+FE3"}));
  SynchroElementLevels('T', 'F', "ME+FE3+FE1", &id, difficulty, extra);
  EXPECT_EQ(id, 22);  // the lower one is dropped

  // Moves in the field: three slots, the lowest replaced; two "+FM" at least.
  SynchroElementLevels('T', 'F', "MF+FE1+FE2+FE3+FE4", &id, difficulty, extra);
  // "+FE4" takes the place of "+FE1" and so comes first. Two "+fm" are added, and detail 8 is
  // still found because the search tries other orders and ignores case.
  EXPECT_EQ(Features(), (std::vector<std::string>{"+FE4", "+FE2", "+FE3", "+fm", "+fm"}));
  EXPECT_EQ(id, 26);

  // Features with points of their own go to the difficulty text; too long,
  // "CE" and "SEQ" tokens are ignored.
  EXPECT_EQ(
      SynchroElementLevels('T', 'F', "B+TW+SP+CE1+SEQ+LONGER1", &id, difficulty, extra)->ELL_ID, 7);
  EXPECT_STREQ(difficulty, "+TW+SP");
  EXPECT_STREQ(extra, "");
  EXPECT_EQ(id, 20);

  EXPECT_EQ(SynchroElementLevels('T', 'F', "ME+FE9", &id, difficulty, extra),
            &NotFoundElementDetail);
  EXPECT_EQ(id, 0);
}

TEST_F(Synchro, PairElementTakesTheBestPairOfFeatures) {
  // Once S2 has replaced S1 the pairs are S2+PI1, S2+X1 and PI1+X1. Only the first fits a detail,
  // number 2, which leads to element 29; the other details ask for S1.
  test::SetDetails({{1, 28, "PA+S1+PI1"}, {2, 29, "PA+S2+PI1"}, {3, 28, "PA+S1+X1"}});
  int32_t id = 0;
  char difficulty[SYNCHRO_DIFFICULTY_SIZE];
  char extra[SYNCHRO_EXTRA_SIZE];
  // Only the higher "+S" stays; of the pairs of the three features the one of
  // the most valuable element wins.
  SynchroElementLevels('T', 'F', "PA+S1+PI1+X1+S2", &id, difficulty, extra);
  EXPECT_EQ(Features(), (std::vector<std::string>{"+S2", "+PI1", "+X1"}));
  EXPECT_EQ(id, 29);
}

TEST_F(Synchro, JuniorShortLineTakesTheAverageLevel) {
  test::LoadSegmentTypes('T', 'S', 'J');
  test::SetDetails({{1, 31, "L2"}});
  int32_t id = 0;
  char difficulty[SYNCHRO_DIFFICULTY_SIZE];
  char extra[SYNCHRO_EXTRA_SIZE];
  // (2 + 3 + 1 for the missing one + 1) / 3 = 2
  SynchroElementLevels('T', 'S', "L+SL2+sl3", &id, difficulty, extra);
  // The average of 2 leads to "L2", and the features are gone from the list.
  EXPECT_EQ(id, 31);
  EXPECT_EQ(SynchroFeatureList.count, 0);
  test::LoadSegmentTypes('T', 'S', 'S');  // seniors keep the features
  SynchroElementLevels('T', 'S', "L+SL2+SL3", &id, difficulty, extra);
  // With its features kept, the code has three parts and cannot fit the one-part pattern "L2".
  EXPECT_EQ(id, 0);
}

TEST_F(Synchro, ElementOfCodeIgnoresDeductionMarkers) {
  test::SetDetails({{7, 20, "B"}});
  store::ElmRecord element{};
  SynchroElementOfCode(&element, 'T', 'F', "b+d2", nullptr, nullptr);
  EXPECT_EQ(element.ELM_ID, 20);
  // The element still holds row 20, so a miss has to overwrite it with the not-found values.
  SynchroElementOfCode(&element, 'T', 'F', "X", nullptr, nullptr);
  EXPECT_EQ(element.ELM_ID, 0);
  EXPECT_STREQ(element.ELM_SNAME, "EMPTY");
}

}  // namespace
}  // namespace skx::scoring
