/*
 * Tests the lookups that answer from the loaded block: nations by code, code conversions by list,
 * and official titles by event type. Those tests allocate the block, write a few rows straight
 * into it and then call the lookup. The segment slot test needs no block, because its function
 * gets both records as arguments.
 */
#include "core/block/loaded_lookups.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/util/code_tables.h"

namespace skx::block {
namespace {

TEST(LoadedLookups, FindNationAndConvertCodeReadTheLoadedRows) {
  ASSERT_EQ(AllocateCompetitionBlock(), 0);
  ResetCompetitionBlock();
  Block->Nations[4].NAT_ID = 4;
  std::strcpy(Block->Nations[4].NAT_QEV, "SUI");
  std::strcpy(Block->Nations[4].NAT_NAME, "Switzerland");
  Block->Nations[9].NAT_ID = 9;
  std::strcpy(Block->Nations[9].NAT_QEV, "SUI");
  EXPECT_EQ(FindNation("SUI"), &Block->Nations[4]);  // the first match
  const store::NatRecord* none = FindNation("XXX");
  // A miss yields an empty record rather than null, so a caller can read its members without a
  // check.
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->NAT_ID, 0);
  EXPECT_STREQ(none->NAT_NAME, "");

  Block->CodeConversions[1].CVT_ID = 2;
  std::strcpy(Block->CodeConversions[1].CVM_FROM, "3A");
  std::strcpy(Block->CodeConversions[1].CVM_TO, "Axel");
  EXPECT_STREQ(ConvertCode(2, "3A"), "Axel");
  const char* text = "3A";
  // EXPECT_EQ on two char pointers compares addresses, so this proves that the argument itself is
  // returned and not a copy.
  EXPECT_EQ(ConvertCode(3, text), text);  // another list: the text itself
  // Lower case does not match the stored "3A". Wrapping one side in std::string makes this a
  // comparison of contents.
  EXPECT_EQ(ConvertCode(2, "3a"), std::string("3a"));
}

TEST(LoadedLookups, SegmentTypeSlot) {
  struct Case {
    char categoryType;
    char segmentType;
    int slot;
  };
  // The category decides how a segment letter counts: 'F' gives slot 1 for 'S' and 'T' but 2 for
  // 'D'. Combinations without a slot give -1.
  const Case cases[] = {
      {'S', 'S', 0}, {'S', 'F', 1}, {'P', 'Q', 1},  {'S', 'C', -1}, {'D', 'O', 1}, {'D', 'S', 1},
      {'D', 'C', 2}, {'D', 'F', 2}, {'D', 'D', -1}, {'D', 'Q', -1}, {'T', 'F', 1},
  };
  for (const Case& c : cases) {
    store::CatRecord category{};
    store::ScpRecord segment{};
    category.CAT_TYPE = c.categoryType;
    segment.SCP_TYPE = c.segmentType;
    EXPECT_EQ(SegmentTypeSlot(category, segment), c.slot) << c.categoryType << c.segmentType;
  }
}

}  // namespace
}  // namespace skx::block

namespace skx::block {
namespace {

TEST(LoadedLookups, OfficialTitlesFollowTheLoadedEventsType) {
  ASSERT_EQ(AllocateCompetitionBlock(), 0);
  Block->LoadedEvent.EVT_TYPE = 'E';
  // Copied into a string, so the first title can still be compared after the later call, whatever
  // storage the function returns.
  std::string federation = OfficialFunctionTitle(22, 1);
  EXPECT_EQ(federation, skx::OfficialFunctionTitle(22, 1, 'E'));
  Block->LoadedEvent.EVT_TYPE = 'T';
  EXPECT_STREQ(OfficialFunctionTitle(22, 1), "Representative");
  EXPECT_NE(federation, "Representative");
  EXPECT_STREQ(OfficialFunctionTitle(3, 1), "Judge No.4");
}

}  // namespace
}  // namespace skx::block
