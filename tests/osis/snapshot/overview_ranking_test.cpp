// The event overview in both forms, the best-scores ranking and the person
// block that every message of the feed uses.
#include <gtest/gtest.h>

#include <string>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "osis/osis_document.h"
#include "osis/osis_participant.h"
#include "platform/xbase/table.h"
#include "snapshot_fixture.h"
#include "support/xml/xml_compare.h"

namespace skx::osis {
namespace {

// Adds categories and segments to the small event's tables, so that tests can place rows out of
// order or under another event.
class OsisOverview : public SnapshotTest {
 protected:
  OsisOverview() : SnapshotTest("small-event") {}

  // The row must be appended first, because the write with -1 in place of an ID goes to the blank
  // row just added. A failed ASSERT leaves only this helper, and the calling test goes on.
  static void AddCategory(int32_t id, int32_t eventId) {
    store::CatRecord category{};
    category.CAT_ID = id;
    category.EVT_ID = eventId;
    CopyText(category.CAT_NAME, "Added");
    category.CAT_TYPE = 'D';
    category.CAT_GENDER = 'X';
    category.CAT_LEVEL = 'S';
    ASSERT_EQ(store::CatTable->AppendBlank(), 0);
    ASSERT_EQ(store::CatAccess(-1, store::ACCESS_WRITE, &category), 0);
  }
  static void AddSegment(int32_t id, int32_t categoryId, int16_t number) {
    store::ScpRecord segment{};
    segment.SCP_ID = id;
    segment.CAT_ID = categoryId;
    segment.SCP_NWCAT = number;
    segment.SCP_TYPE = 'F';
    std::snprintf(segment.SCP_NAME, sizeof segment.SCP_NAME, "Added %d", id);
    ASSERT_EQ(store::ScpTable->AppendBlank(), 0);
    ASSERT_EQ(store::ScpAccess(-1, store::ACCESS_WRITE, &segment), 0);
  }
};

TEST_F(OsisOverview, FullFormGroupsTheEventsSegmentsByCategory) {
  // Segment 7 of category 1 comes after category 2's in the table; segment 8
  // belongs to a category of another event.
  AddSegment(7, 1, 4);
  AddCategory(3, 2);
  AddSegment(8, 3, 1);
  store::TimRecord time{};
  // The time row is found through its segment but written back under its own TIM_ID. The 34200
  // seconds after midnight are 9.5 hours, which the overview must show as 09:30:00.
  ASSERT_EQ(store::TimAccessBySegment(2, store::ACCESS_READ, &time), 0);
  time.TIM_BEGTIM = 34200;
  ASSERT_EQ(store::TimAccess(time.TIM_ID, store::ACCESS_WRITE, &time), 0);
  Load(1, 1, 2);
  block::LoadedSegments[1].SCP_ELFRH2 = 11;  // the tables are read, not the block
  store::ScpRecord segment{};
  // Segment 3 is changed in the table after Load, so its factor 11, shown as 1.1, has to come from
  // a fresh read of the table.
  ASSERT_EQ(store::ScpAccess(3, store::ACCESS_READ, &segment), 0);
  segment.SCP_ELFRH2 = 11;
  ASSERT_EQ(store::ScpAccess(3, store::ACCESS_WRITE, &segment), 0);

  for (const bool us : {false, true}) {
    SetUsOsis(us);
    const std::string name = std::string("event_overview") + (us ? "_us" : "");
    EXPECT_TRUE(support::XmlTextMatchesFile(SnapshotGolden(name), EventOverview())) << name;
  }
  // The loop ends with the US setting on, so the checks below look at that form.
  const std::string xml = EventOverview();
  // Category 3 belongs to event 2 and is left out together with its segment 8. Category 1 counts
  // four segments because segment 7 joins its group although it stands later in the table.
  EXPECT_EQ(CountAt(xml, "//Category"), 2);
  EXPECT_EQ(CountAt(xml, "//Category[@ID='1']/Segment_List/Segment"), 4);
  EXPECT_EQ(AttributeAt(xml, "//Segment[@ID='2']", "Start"), "09:30:00");
  EXPECT_EQ(AttributeAt(xml, "//Segment[@ID='7']", "Date"), "<none>");
  EXPECT_EQ(AttributeAt(xml, "//Segment[@ID='3']", "Factor_Second_Half"), "1.1");
}

TEST_F(OsisOverview, ReducedFormNamesTheLoadedCategoryAndSegment) {
  Load(1, 2, 5);
  const std::string xml = EventOverview(false);
  EXPECT_EQ(CountAt(xml, "//Category"), 1);
  EXPECT_EQ(AttributeAt(xml, "//Category", "ID"), "2");
  EXPECT_EQ(CountAt(xml, "//Segment"), 1);
  EXPECT_EQ(AttributeAt(xml, "//Segment", "ID"), "5");
  // A loaded category of another event leaves the list empty.
  block::LoadedEvent->EVT_ID = 2;
  EXPECT_EQ(CountAt(EventOverview(false), "//Category_List/*"), 0);
}

class OsisRanking : public SnapshotTest {
 protected:
  OsisRanking() : SnapshotTest("small-event") {}

  // Score, event name and date of one best result share index 3 of three parallel arrays. The
  // ampersand in the event name makes the ranking pass through XML escaping.
  static void AddBest(int32_t personId, int32_t total, const char* date) {
    store::BstRecord best{};
    best.BST_ID = personId;
    best.PCT_ID = personId;
    best.BST_CATTYP = 'S';
    best.BST_nPBSCR[3] = total;
    CopyText(best.BST_nPBEVT[3], "Small Trophy & Cup");
    CopyText(best.BST_nPBDAT[3], date);
    ASSERT_EQ(store::BstTable->AppendBlank(), 0);
    ASSERT_EQ(store::BstAccess(-1, store::ACCESS_WRITE, &best), 0);
  }
};

TEST_F(OsisRanking, TheTenBestOfTheCategoryType) {
  Load(1, 1, 2);
  // With no best scores stored, the ranking element is still sent with its type and name, but
  // without entries.
  EXPECT_EQ(CountAt(Ranking(), "//Prf_Ranking/*"), 0);
  EXPECT_EQ(AttributeAt(Ranking(), "//Prf_Ranking", "Type"), "SGL");
  EXPECT_EQ(AttributeAt(Ranking(), "//Prf_Ranking", "TypeName"), "Men");

  // The expected order is person 10 with 250.00, then 11, then 9, both with 200.10. Person 10 also
  // covers a score without a date.
  AddBest(9, 20010, "20251108");
  AddBest(10, 25000, "");
  AddBest(11, 20010, "20260101");  // equal to an earlier score: placed above it
  EXPECT_TRUE(support::XmlTextMatchesFile(SnapshotGolden("ranking"), Ranking()));
}

// The person is built in memory, so no tables are needed. One golden file holds all three
// elements, which ties it to the order of the calls and to the changes made between them.
TEST(OsisParticipantBlock, AttributesInTheirOrder) {
  OsisDom dom;
  store::PctRecord person{};
  person.PCT_ID = 42;
  CopyText(person.PCT_TYPE, "PER");
  CopyText(person.PCT_CNAME, "Anna & <Bo>");
  CopyText(person.PCT_FNAMEC, "BO");
  CopyText(person.PCT_BDAY, "20040229");
  CopyText(person.PCT_REGNO, "R1");
  CopyText(person.PCT_RESCIT, "Graz");
  AddOsisParticipant(dom, dom.Add(dom.Root(), "Athlete"), person, 0, false);
  AddOsisParticipant(dom, dom.Add(dom.Root(), "Athlete"), person, 1, true);
  // Clearing the first byte is enough to make the birthday an empty string, so the coach is
  // written without a birthday but with a gender, unlike the two athletes.
  person.PCT_BDAY[0] = '\0';
  person.PCT_GENDER = 'F';
  AddOsisParticipant(dom, dom.Add(dom.Root(), "Coach"), person, 0, false);
  EXPECT_TRUE(support::XmlTextMatchesFile(SnapshotGolden("participant_block"), dom.Text()));
}

}  // namespace
}  // namespace skx::osis
