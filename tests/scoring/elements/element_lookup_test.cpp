/*
 * Checks which slot a code, group or id leads to in the loaded element and difficulty group lists,
 * and what comes back when nothing fits. The tests fill the shared lists through helpers, and the
 * lookups read them from there. Element misses are compared by address with one not-found record.
 * Two plain scans are the model the indexes must agree with, and a slot written by hand has to be
 * announced with ElementListChanged before a lookup.
 */
#include "scoring/elements/element_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "core/store/letter_codes.h"
#include "platform/os/cp1252.h"
#include "scoring/element_rows.h"
#include "scoring/elements/calc_groups.h"
#include "scoring/elements/element_index.h"

namespace skx::scoring {
namespace {

using test::SetElements;

// The mappings part only on segment type 'Q' in dance and synchronized. There the lookup falls
// back to the code that 'F' gives, so 'D' with 'Q' is 'I', while the setup mapping answers with a
// blank.
TEST(CalcGroups, LookupAndSetupGroupsDifferOnlyWhereTheyShould) {
  struct Case {
    char category;
    char segment;
    char lookup;  // CalcGroupOf
    char setup;   // ElementCalcGroup
  };
  const Case cases[] = {
      {'D', 'C', 'C', 'C'}, {'D', 'D', 'D', 'D'}, {'D', 'O', 'O', 'O'}, {'D', 'S', 'R', 'R'},
      {'D', 'F', 'I', 'I'}, {'D', 'Q', 'I', ' '}, {'P', 'S', 'P', 'P'}, {'P', 'F', 'P', 'P'},
      {'S', 'F', 'S', 'S'}, {'M', 'S', 'S', 'S'}, {'M', 'F', 'S', 'S'}, {'T', 'S', 'U', 'U'},
      {'T', 'F', 'T', 'T'}, {'T', 'Q', 'T', ' '}, {'X', 'S', ' ', ' '}, {0, 'S', ' ', ' '},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.category << c.segment);
    EXPECT_EQ(CalcGroupOf(c.category, c.segment), c.lookup);
    EXPECT_EQ(ElementCalcGroup(c.category, c.segment), c.setup);
  }
}

TEST(FindElement, MatchesShortNameGroupAndCalculationGroup) {
  SetElements({
      {1, "3A", 'S', 'J', 800},
      {2, "3A", 'P', 'J', 810},
      {3, "MIST1", 'R', 'M', 300, 'A'},
      {4, "MIST1", 'R', 'M', 310, 'B'},
      {5, "1MB1KPYYN", 'R', 'S', 250, 'X'},
  });
  EXPECT_EQ(FindElement('S', 'F', "3a", ANY_CALC_GROUP)->ELM_ID, 1);  // lower case finds
  EXPECT_EQ(FindElement('P', 'S', "3A", ANY_CALC_GROUP)->ELM_ID, 2);
  EXPECT_EQ(FindElement('M', 'F', "3A", ANY_CALC_GROUP)->ELM_ID, 1);     // mixed skates singles
  EXPECT_EQ(FindElement('D', 'S', "MiSt1", ANY_CALC_GROUP)->ELM_ID, 3);  // list order wins
  EXPECT_EQ(FindElement('D', 'S', "MiSt1", 'B')->ELM_ID, 4);
  EXPECT_EQ(FindElement('D', 'S', "MiSt1", 'C'), &NotFoundElement);
  EXPECT_EQ(FindElement('D', 'F', "MiSt1", ANY_CALC_GROUP), &NotFoundElement);  // group 'I'
  // Key points: cut before '<' and any calculation group.
  EXPECT_EQ(FindElement('D', 'S', "1MB1kpYYN<", 'A')->ELM_ID, 5);
  EXPECT_EQ(FindElement('D', 'S', "1MB1kpYYN<<", 'A')->ELM_ID, 5);
  EXPECT_EQ(FindElement('D', 'S', "1MB1kpYYN!", 'A')->ELM_ID, 5);
  // Key points lift the calculation group only: singles map to group 'S', the row is in 'R', and
  // the lookup misses.
  EXPECT_EQ(FindElement('S', 'S', "1MB1kpYYN<", 'A'), &NotFoundElement);
  // Category type 0 ignores both groups.
  EXPECT_EQ(FindElement(0, 0, "mist1", 'Z')->ELM_ID, 3);

  const store::ElmRecord* none = FindElement('S', 'F', "4Lz", ANY_CALC_GROUP);
  EXPECT_EQ(none, &NotFoundElement);
  EXPECT_EQ(none->ELM_ID, 0);
  EXPECT_STREQ(none->ELM_NAME, "**** Element Not Found! ****");
  EXPECT_STREQ(none->ELM_SNAME, "EMPTY");
  EXPECT_EQ(none->ELM_VAL[5], 0);
}

// An empty slot has id 0, so an id of 0 is no proof of a miss; the address of NotFoundElement is.
TEST(FindElement, EmptyListFindsNothing) {
  ClearElementList();
  EXPECT_EQ(FindElement('S', 'F', "3A", ANY_CALC_GROUP), &NotFoundElement);
  EXPECT_EQ(FindElementById(7), &NotFoundElement);
  // Id 0 finds the first empty slot of a list that is not full.
  EXPECT_EQ(FindElementById(0), &ElementList[0]);
}

TEST(FindElementById, FirstSlotWithTheId) {
  SetElements({{10, "2A", 'S', 'J', 330}, {11, "3A", 'S', 'J', 800}});
  EXPECT_EQ(FindElementById(11), &ElementList[1]);
  EXPECT_EQ(FindElementById(0), &ElementList[2]);
  EXPECT_EQ(FindElementById(12), &NotFoundElement);
}

// FindElement and FindElementById as scans from the first slot: what the
// indexes must find, wherever the element sits. A NUL and a blank group or
// calculation group are the same empty code.
const store::ElmRecord* ScanForElement(int16_t categoryType, int16_t segmentType,
                                       const std::string& code, int16_t calcGroup) {
  // The model does not cut a code before '<' or '!', so codes compared with it must be free of
  // those marks.
  const std::string wanted = os::UpperCase1252(code);
  const bool keyPoints = wanted.find("KP") != std::string::npos;
  for (const store::ElmRecord& e : ElementList) {
    if (os::UpperCase1252(e.ELM_SNAME) != wanted) continue;
    if (categoryType == 0) return &e;
    if (!store::SameCode(e.ELM_GROUP, CalcGroupOf(categoryType, segmentType))) continue;
    if (calcGroup == ANY_CALC_GROUP || keyPoints ||
        store::SameCode(e.ELM_CALCGR, static_cast<char>(calcGroup)))
      return &e;
  }
  return &NotFoundElement;
}

const store::ElmRecord* ScanForId(int32_t id) {
  for (const store::ElmRecord& e : ElementList) {
    if (e.ELM_ID == id) return &e;
  }
  return &NotFoundElement;
}

TEST(FindElement, IndexFindsWhatAScanOfTheListFinds) {
  // Order matters in these rows. For 'S', 'F', "3A" and 'A' the first row has calculation group
  // 'B' and is passed over, the second matches in spite of its lower case, and the third, equal to
  // it, must not be returned.
  SetElements({
      {7, "3A", 'S', 'J', 800, 'B'},
      {3, "3a", 'S', 'J', 810, 'A'},
      {3, "3A", 'S', 'J', 820, 'A'},  // duplicate id and name
      {4, "3A", 'P', 'J', 830},
      {5, "", 'S', 'J', 100},  // empty short name
      {6,
       "\xe9"
       "a",
       'R', 'S', 100},  // accented letters compare in upper case
      {8, "1MB1KPYYN", 'R', 'S', 250, 'X'},
      {9, "MIST1", 'R', 'M', 300, 'A'},
      {10, "MIST1", 'R', 'M', 310, 'B'},
      {-2, "CCOSP4", 'S', 'S', 350},
      {12, "3T", '\0', 'J', 100},  // an empty group, found by a category without one
  });
  // Empty slots lie between the rows above and this one, so an index that stopped at the first
  // empty slot would miss it.
  ElementList[ELEMENT_LIST_SLOTS - 1] = test::MakeElement({11, "LAST", 'S', 'J', 100});
  ElementListChanged();  // a slot written directly
  const char* codes[] = {"3A",
                         "3a",
                         "",
                         "\xc9"
                         "A",
                         "\xe9"
                         "a",
                         "1mb1kpyyn",
                         "MIST1",
                         "ccosp4",
                         "LAST",
                         "3T",
                         "3A ",
                         "EMPTY"};
  const int16_t categories[] = {0, 'S', 'P', 'D', 'T', 'X'};
  const int16_t segments[] = {'F', 'S'};
  const int16_t calcGroups[] = {ANY_CALC_GROUP, 'A', 'B', 'X', ' ', 0};
  // 12 codes, 6 categories, 2 segments and 6 calculation groups make 864 lookups. Addresses are
  // compared and not ids, because id 3 stands in two slots.
  for (const char* code : codes) {
    for (int16_t category : categories) {
      for (int16_t segment : segments) {
        for (int16_t calcGroup : calcGroups) {
          SCOPED_TRACE(testing::Message()
                       << code << " " << category << " " << segment << " " << calcGroup);
          EXPECT_EQ(FindElement(category, segment, code, calcGroup),
                    ScanForElement(category, segment, code, calcGroup));
        }
      }
    }
  }
  for (int32_t id : {-2, 0, 3, 4, 7, 11, 12}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(FindElementById(id), ScanForId(id));
  }
  // A fixed answer beside the comparison: if neither side saw the last slot, the loops above would
  // still pass.
  EXPECT_EQ(FindElement('S', 'F', "last", ANY_CALC_GROUP)->ELM_ID, 11);

  // Emptying the list empties what the lookups see.
  ClearElementList();
  EXPECT_EQ(FindElement('S', 'F', "3A", ANY_CALC_GROUP), &NotFoundElement);
  EXPECT_EQ(FindElementById(11), &NotFoundElement);
}

// Name and level code must both fit. An empty level code is no wildcard: "FE" with "" gives id 0
// although "FE" with "FE2" is loaded.
TEST(FindDifficultyGroup, NameAndLevelCodeInUpperCase) {
  test::SetGroups({
      {1, "TW", "", "", "", 5},
      {2, "FE", "FE2", "FE", "", 10},
  });
  EXPECT_EQ(FindDifficultyGroup('T', 'F', "tw", "")->DGR_ID, 1);
  EXPECT_EQ(FindDifficultyGroup('T', 'F', "fe", "fe2")->DGR_ID, 2);
  EXPECT_EQ(FindDifficultyGroup('T', 'F', "FE", "")->DGR_ID, 0);
  EXPECT_EQ(FindDifficultyGroup(0, 0, "tw", "x"), &NotFoundDifficultyGroup);
  // A group that is gone after a reload is no longer found.
  test::SetGroups({{2, "FE", "FE2", "FE", "", 10}});
  EXPECT_EQ(FindDifficultyGroup('T', 'F', "TW", ""), &NotFoundDifficultyGroup);
}

// Category and segment come from the loaded types, here mixed, which counts as singles. Rows of
// 800 and 640 compete; 900 is out by its group 'P' and 990 by its lower-case "3a", since this
// comparison heeds case. The second argument is a floor: 850 beats 800, and 12.5 comes back when
// no row fits.
TEST(MaxElementBaseValue, LargestValueOfTheLoadedGroupOrTheStart) {
  test::LoadSegmentTypes('M', 'F');
  SetElements({
      {1, "3A", 'S', 'J', 800, ' ', "3A"},
      {2, "3Aq", 'S', 'J', 640, ' ', "3A"},
      {3, "3A", 'P', 'J', 900, ' ', "3A"},
      {4, "3a", 'S', 'J', 990, ' ', "3a"},
  });
  EXPECT_FLOAT_EQ(MaxElementBaseValue("3A", 0.0f), 800.0f);
  EXPECT_FLOAT_EQ(MaxElementBaseValue("3A", 850.0f), 850.0f);
  EXPECT_FLOAT_EQ(MaxElementBaseValue("4A", 12.5f), 12.5f);
  block::LoadedCategory->CAT_TYPE = 'T';
  block::CurrentSegment->SCP_TYPE = 'Q';  // no setup group
  EXPECT_FLOAT_EQ(MaxElementBaseValue("3A", 1.0f), 1.0f);
}

}  // namespace
}  // namespace skx::scoring
