// The CRS schedule, start list, segment results and category results with
// medallists.
#include <gtest/gtest.h>

#include <string>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/util/text_copy.h"
#include "olympic/crs_messages.h"
#include "olympic/result_frame.h"
#include "olympic_fixture.h"
#include "scoring/segment/segment_load.h"
#include "support/scenario/open_scenario.h"

namespace skx::olympic {
namespace {

// The start list of the loaded entries of the shared fixture.
class CrsResultsStartList : public ResultFileTest {};

TEST_F(CrsResultsStartList, ActiveEntriesWithStartNumbersInStartOrder) {
  // Started in reverse; the second entry has no start number yet.
  for (int k = 0; k < 3; ++k) block::StartOrder[k].row = static_cast<int16_t>(2 - k);
  block::Performances[1].PRF_STNUM = 0;
  std::string file = DistributedFile(Row("X34"));
  EXPECT_EQ(lines_.at(0), "1;FSM010201_X34.CRS;CRS;1;0");
  EXPECT_EQ(CrsSchemaProblem(file), "");
  EXPECT_EQ(XmlTree(file),
            "Start_List\n"
            "  Competitor ID=\"103\" order=\"3\"\n"
            "  Competitor ID=\"101\" order=\"1\"\n");

  // A couple comes first, then its two partners with the same order; a
  // withdrawn or retired entry is not listed.
  block::LoadedCategory->CAT_TYPE = 'D';
  block::Entries[2].PAR_STAT = 'R';
  CopyText(block::EntryPartners1[0].PCT_REGNUM, "201");
  CopyText(block::EntryPartners2[0].PCT_REGNUM, "202");
  file = DistributedFile(Row("X34"));
  EXPECT_EQ(XmlTree(file),
            "Start_List\n"
            "  Competitor ID=\"101\" order=\"1\"\n"
            "  Competitor ID=\"201\" order=\"1\"\n"
            "  Competitor ID=\"202\" order=\"1\"\n");
}

// The schedule of the event of a small table set.
class CrsResultsSchedule : public ResultFileTest {
 protected:
  void SetUp() override {
    ResultFileTest::SetUp();
    ASSERT_EQ(support::OpenScenarioFolder(folder_, "crs-messages"), "");
    block::Live->LoadedEventId = 1;
    block::Live->LoadedSegmentId = -1;
  }
  void TearDown() override {
    support::CloseScenarioFolder();
    ResultFileTest::TearDown();
  }
};

std::string Item(const char* unitCode, const char* status, const char* description,
                 const char* start, const char* startTime, const char* finish,
                 const char* finishTime) {
  const std::string code = unitCode;
  return "  Schedule_Item Discipline=\"" + code.substr(0, 2) + "\" Gender=\"" + code.substr(2, 1) +
         "\" Event=\"" + code.substr(3, 3) + "\" Phase=\"" + code.substr(6, 1) + "\" Unit=\"" +
         code.substr(7, 2) + "\" Competition_Status=\"" + status + "\" Competition_Description=\"" +
         description +
         "\" Venue=\"OSL\" Location=\"OSL\" Modification_Indicator=\"U\"\n"
         "    Start_Datetime\n      DateTime Date=\"" +
         start + "\" Time=\"" + startTime +
         "\" Estimated=\"0\"\n"
         "    Finish_Datetime\n      DateTime Date=\"" +
         finish + "\" Time=\"" + finishTime + "\" Estimated=\"0\"\n";
}

TEST_F(CrsResultsSchedule, EveryRowOfTheEventInScheduleOrder) {
  // X05 and SCH name the same event-level file whatever level is loaded.
  for (const char* code : {"X05", "SCH"}) {
    const std::string file = DistributedFile(Row(code));
    EXPECT_EQ(lines_.at(0).substr(0, 24), "1;FS0000000_X05.CRS;CRS;") << code;
    EXPECT_EQ(CrsSchemaProblem(file), "");
    // The group-c row and the other event's row are left out; a row that
    // passes midnight ends the next day, across a month and a year end.
    EXPECT_EQ(XmlTree(file), "Schedule_List\n" +
                                 Item("FSX020101", "3", "Pairs Free Skating", "20260228",
                                      "233000000", "20260301", "003000000") +
                                 Item("FSX020101", "0", "Pairs Free Skating", "20261130",
                                      "230000000", "20261201", "010000000") +
                                 Item("FSM010201", "0", "Men Short Program", "20261215",
                                      "000000000", "20261215", "001000000") +
                                 Item("FSM010201", "2", "Men Short Program", "20261215",
                                      "090500000", "20261215", "100000000") +
                                 Item("FSM010101", "1", "Men Free Skating", "20261231", "230000000",
                                      "20270101", "010000000"))
        << code;
  }
  // With a segment loaded, only its rows.
  block::Live->LoadedSegmentId = 12;
  EXPECT_EQ(XmlTree(DistributedFile(Row("X05"))),
            "Schedule_List\n" + Item("FSM010101", "1", "Men Free Skating", "20261231", "230000000",
                                     "20270101", "010000000"));
  // An event without schedule rows: the root alone.
  block::Live->LoadedEventId = 3;
  EXPECT_EQ(XmlTree(DistributedFile(Row("X05"))), "Schedule_List\n");
}

// Results of a scored scenario loaded from its tables.
class CrsResultsScored : public ResultFileTest {
 protected:
  void Open(const char* scenario, int32_t segmentId) {
    ASSERT_EQ(support::OpenScenarioFolder(folder_, scenario), "");
    block::Live->LoadedEventId = 1;
    block::Live->LoadedCategoryId = 1;
    block::Live->LoadedSegmentId = segmentId;
    block::Live->SelectionLevel = 'S';
    ASSERT_EQ(scoring::LoadSegment(1, 1, segmentId), 0);
  }
  void TearDown() override {
    support::CloseScenarioFolder();
    ResultFileTest::TearDown();
  }
  // Stores the entry's status in the table, as the results are read from there.
  static void SetStatus(int32_t parId, char status) {
    store::ParRecord entry{};
    ASSERT_EQ(store::ParAccess(parId, store::ACCESS_READ, &entry), 0);
    entry.PAR_STAT = status;
    ASSERT_EQ(store::ParAccess(parId, store::ACCESS_WRITE_NO_SYNC, &entry), 0);
  }
  // The line of the competitor in the tree.
  static std::string CompetitorLine(const std::string& tree, const std::string& id) {
    const size_t at = tree.find("  Competitor ID=\"" + id + "\"");
    return at == std::string::npos ? "" : tree.substr(at + 2, tree.find('\n', at) - at - 2);
  }
  // The registration number of the loaded entry with the PAR id.
  static std::string Registration(int32_t parId) {
    for (int row = 0; row < block::Live->EntryCount; ++row)
      if (block::Entries[row].PAR_ID == parId) return block::EntryPersons[row].PCT_REGNUM;
    return "";
  }
};

TEST_F(CrsResultsScored, SegmentAndCategoryResultsByStatus) {
  Open("scored-singles", 3);
  const std::string first = Registration(1);
  ASSERT_FALSE(first.empty());
  const std::string withdrawn = Registration(4);  // 'W' in the tables

  std::string x35 = DistributedFile(Row("X35"));
  std::string x36 = DistributedFile(Row("X36"));
  EXPECT_EQ(lines_.at(0), "1;FSM010000_X36.CRS;CRS;1;0");
  EXPECT_EQ(CrsSchemaProblem(x35), "");
  EXPECT_EQ(CrsSchemaProblem(x36), "");
  EXPECT_EQ(XmlTree(x35).find("ID=\"" + withdrawn + "\""), std::string::npos) << XmlTree(x35);
  EXPECT_EQ(XmlTree(x36).find("ID=\"" + withdrawn + "\""), std::string::npos);
  // A ranked singles skater: rank and score, no medallists.
  const std::string ranked = CompetitorLine(XmlTree(x36), first);
  EXPECT_NE(ranked.find("Rank=\"1\" Score=\""), std::string::npos) << XmlTree(x36);
  EXPECT_EQ(XmlTree(x36).find("Medallist"), std::string::npos);

  struct Case {
    char status;
    const char* x35;  // the attributes after the ID
    const char* x36;
  };
  const Case cases[] = {
      {'D', " IRM=\"DSQ\"", " IRM=\"DSQ\""}, {'U', " IRM=\"DQB\"", " IRM=\"DQB\""},
      {'R', " IRM=\"WD\"", " IRM=\"WD\""},   {'Q', " IRM=\"???\"", " IRM=\"???\""},
      {'N', " Rank=\"1\"", " Rank=\"\""},    {'W', nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SetStatus(1, c.status);
    x35 = XmlTree(DistributedFile(Row("X35")));
    x36 = XmlTree(DistributedFile(Row("X36")));
    const std::string prefix = "Competitor ID=\"" + first + "\"";
    if (c.x35 == nullptr) {
      EXPECT_EQ(CompetitorLine(x35, first), "") << c.status;
      EXPECT_EQ(CompetitorLine(x36, first), "") << c.status;
      continue;
    }
    const std::string line35 = CompetitorLine(x35, first);
    const std::string line36 = CompetitorLine(x36, first);
    EXPECT_EQ(line35.rfind(prefix + c.x35, 0), 0u) << c.status << " " << line35;
    EXPECT_EQ(line36.rfind(prefix + c.x36, 0), 0u) << c.status << " " << line36;
    // An entry not ranked keeps its score; one out of the results has none.
    EXPECT_EQ(line35.find("Score=") != std::string::npos, c.status == 'N') << line35;
    EXPECT_EQ(line36.find("Score=") != std::string::npos, c.status == 'N') << line36;
  }
}

TEST_F(CrsResultsScored, EntryWithoutStartNumberIsOnlyInTheCategoryResults) {
  Open("scored-singles", 3);
  const int32_t performanceId = block::Performances[0].PRF_ID;
  const std::string id = block::EntryPersons[0].PCT_REGNUM;
  store::PrfRecord performance{};
  ASSERT_EQ(store::PrfAccess(performanceId, store::ACCESS_READ, &performance, 0), 0);
  performance.PRF_STNUM = 0;
  ASSERT_EQ(store::PrfAccess(performanceId, store::ACCESS_WRITE_NO_SYNC, &performance, 1), 0);
  EXPECT_EQ(CompetitorLine(XmlTree(DistributedFile(Row("X35"))), id), "");
  EXPECT_NE(CompetitorLine(XmlTree(DistributedFile(Row("X36"))), id), "");
}

TEST_F(CrsResultsScored, CouplesPlacedOneToThreeNameTheirMedallists) {
  Open("scored-ice-dance", 3);
  const std::string tree = XmlTree(DistributedFile(Row("X36")));
  EXPECT_EQ(CrsSchemaProblem(Read("results/CRS/FSX030000_X36.CRS")), "");
  int medalCouples = 0;
  for (int row = 0; row < block::Live->EntryCount; ++row) {
    const store::ParRecord& entry = block::Entries[row];
    if (entry.PAR_STAT != 'A' || entry.PAR_TPLACE < 1 || entry.PAR_TPLACE > 3) continue;
    ++medalCouples;
    const std::string line = "  Competitor ID=\"" +
                             std::string(block::EntryPersons[row].PCT_REGNUM) + "\" Rank=\"" +
                             std::to_string(entry.PAR_TPLACE) + "\"";
    const size_t at = tree.find(line);
    ASSERT_NE(at, std::string::npos) << tree;
    const size_t next = tree.find('\n', at) + 1;
    EXPECT_EQ(tree.substr(next, tree.find("  Competitor", next) - next),
              "    Medallist ID=\"" + std::string(block::EntryPartners1[row].PCT_REGNUM) +
                  "\"\n    Medallist ID=\"" + block::EntryPartners2[row].PCT_REGNUM + "\"\n");
  }
  EXPECT_EQ(medalCouples, 3);
}

TEST_F(CrsResultsScored, EmptyMedallistResultsAndFailedLoads) {
  Open("scored-singles", 3);
  for (const char* type : {"EMPTY", "empty", "Empty"}) {
    store::OouRecord row = Row("X36");
    CopyText(row.OOU_MGTYPE, type);
    EXPECT_EQ(XmlTree(DistributedFile(row)), "Results\n") << type;
  }
  // A category that cannot be loaded: no file, no line.
  for (const char* code : {"X35", "X36"}) {
    block::Live->LoadedCategoryId = 99;
    lines_.clear();
    WriteResultXmlMessage(Row(code), 2);
    EXPECT_TRUE(lines_.empty()) << code;
  }
  EXPECT_FALSE(Exists("results/CRS/FSM010201_X35.CRS"));
}

}  // namespace
}  // namespace skx::olympic
