// Segment_Start of whole scenarios against golden documents, and the cases
// of its blocks that a golden would hide.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "osis/osis_document.h"
#include "osis/osis_segment_start.h"
#include "osis/osis_start_order.h"
#include "platform/xbase/table.h"
#include "snapshot_fixture.h"
#include "support/xml/xml_compare.h"

namespace skx::osis {
namespace {

// Compares segment-start messages with golden files, then checks single attributes where an id, a
// segment type or an element code changes what is written. The Write helpers read a record, set a
// few fields and write it back; they run before Load, which fills the shared competition block
// from the tables. Decorate and the direct block edits run after Load, because SegmentStart builds
// a new message from the current state on each call. Attributes are read back through an XML
// parser, so expected values are unescaped. The ranking test uses no scenario and passes its own
// rows.
void WriteCategory(int32_t id, char gender, int32_t team) {
  store::CatRecord category{};
  ASSERT_EQ(store::CatAccess(id, store::ACCESS_READ, &category), 0);
  category.CAT_GENDER = gender;
  category.TEC_ID = team;
  ASSERT_EQ(store::CatAccess(id, store::ACCESS_WRITE, &category), 0);
}

// Works on event 1, the event the tests load. An official's seat is the position of the argument,
// so a 0 leaves that seat empty without moving the later ones up.
void WriteEventOfficials(int32_t representative, int32_t td1, int32_t td2, int32_t td3) {
  store::EvtRecord event{};
  ASSERT_EQ(store::EvtAccess(1, store::ACCESS_READ, &event), 0);
  event.EVT_REPPID = representative;
  event.EVT_TDnPID[0] = td1;
  event.EVT_TDnPID[1] = td2;
  event.EVT_TDnPID[2] = td3;
  ASSERT_EQ(store::EvtAccess(1, store::ACCESS_WRITE, &event), 0);
}

// Sets both coach ids and, whatever they are, the same coach text. The text holds &, < and >, so
// it only comes back unchanged if the message escapes it properly.
void WriteCoaches(int32_t personId, int32_t first, int32_t second) {
  store::PctRecord person{};
  ASSERT_EQ(store::PctAccess(personId, store::ACCESS_READ, &person), 0);
  person.PCT_COAnID[0] = first;
  person.PCT_COAnID[1] = second;
  CopyText(person.PCT_COANAM, "Coach & <Co>");
  ASSERT_EQ(store::PctAccess(personId, store::ACCESS_WRITE, &person), 0);
}

// Bests, planned elements and a score for the entry at a start number, as
// the block holds them after a load.
void Decorate(int startNumber) {
  // Start numbers count from 1, the order from 0. The row found there indexes persons, bests and
  // performances alike, so the segment must be loaded first.
  const int row = block::StartOrder[startNumber - 1].row;
  store::BstRecord& bests = block::EntryBests[row];
  bests.BST_ID = block::EntryPersons[row].PCT_ID;
  for (int n = 0; n < 8; ++n) {
    // Distinct values tell the slots apart: slot 3 holds 10000 + 3 * 1111 = 13333, which the
    // message shows as 133.33, and slot 7 is named "Event 8".
    bests.BST_nPBSCR[n] = 10000 + 1111 * n;
    std::snprintf(bests.BST_nPBEVT[n], sizeof bests.BST_nPBEVT[n], "Event %d", n + 1);
  }
  for (int column = 0; column < 4; ++column) {
    // The four columns get 5 to 8, so a wrong column shows up as a wrong number; the last one, 8,
    // is what Season_Best_Tot_Rank must show.
    bests.BestPlaces[1][column] = static_cast<int16_t>(5 + column);
    bests.BestIndexes[1][column] = static_cast<int16_t>(5 + column);
  }
  store::PrfRecord& performance = block::Performances[row];
  CopyText(performance.PRF_PNAEnn[0], "3A");
  // Slot 1 is passed over, so the codes set here do not lie side by side.
  CopyText(performance.PRF_PNAEnn[2], "CCoSp4");
  CopyText(performance.PRF_PNAEnn[3], "CCoSp");
  performance.PRF_PTOSKA = 4567;
}

// One golden comparison. The name goes into both the test's name and the golden file's name;
// prepare may be null when the scenario is used unchanged.
struct GoldenCase {
  const char* name;
  const char* scenario;
  int32_t category;
  int32_t segment;
  void (*prepare)();
};

class OsisSnapshotGolden : public SnapshotTest, public ::testing::WithParamInterface<GoldenCase> {
 protected:
  // GetParam is static, and GoogleTest sets the parameter before it constructs the test, so the
  // scenario is already known here.
  OsisSnapshotGolden() : SnapshotTest(GetParam().scenario) {}
};

TEST_P(OsisSnapshotGolden, SegmentStartMatchesItsDocument) {
  const GoldenCase& c = GetParam();
  // Runs before Load because it changes table records that the load then reads.
  if (c.prepare != nullptr) c.prepare();
  Load(1, c.category, c.segment);
  Decorate(1);
  // Both forms are built from the same load, only the INI setting changes between them. The pairs
  // case, for example, is compared with segment_start_pairs and then segment_start_pairs_us.
  for (const bool us : {false, true}) {
    SetUsOsis(us);
    const std::string name = std::string("segment_start_") + c.name + (us ? "_us" : "");
    EXPECT_TRUE(support::XmlTextMatchesFile(SnapshotGolden(name), SegmentStart())) << name;
  }
}

// GoogleTest accepts only letters, digits and underscores in these names, and they must be unique.
// The lambdas capture nothing, which lets them convert to the plain function pointer in
// GoldenCase. OdfEnabled is a global, so the team case relies on TearDown to set it back to 0.
INSTANTIATE_TEST_SUITE_P(
    OsisSnapshot, OsisSnapshotGolden,
    ::testing::Values(GoldenCase{"singles", "small-event", 1, 2,
                                 [] {
                                   WriteEventOfficials(0, 0, 18, 0);
                                   WriteCoaches(9, 0, 17);
                                   WriteCoaches(10, 999, 0);
                                 }},
                      GoldenCase{"pairs", "team-event", 3, 5, [] { WriteCategory(3, 'T', 0); }},
                      GoldenCase{"pattern_dance", "ice-dance-event", 1, 2, nullptr},
                      GoldenCase{"synchro", "synchro-event", 1, 2, nullptr},
                      GoldenCase{"team", "team-event", 1, 1, [] { OdfEnabled = 1; }}),
    [](const ::testing::TestParamInfo<GoldenCase>& info) { return info.param.name; });

class OsisSnapshot : public SnapshotTest {
 protected:
  OsisSnapshot() : SnapshotTest("small-event") {}
};

// With no officials the list element is still written, but empty. With only the second td argument
// set, the single official carries Index 25: the number follows the seat, not the position in the
// list.
TEST_F(OsisSnapshot, EventOfficialsKeepTheirSeatNumbers) {
  WriteEventOfficials(0, 0, 0, 0);
  Load(1, 1, 2);
  std::string xml = SegmentStart();
  EXPECT_EQ(CountAt(xml, "//Event_Officials_List"), 1);
  EXPECT_EQ(CountAt(xml, "//Event_Officials_List/Official"), 0);

  WriteEventOfficials(0, 0, 18, 0);
  // Loaded again so that the block is filled after the changed event record was written.
  Load(1, 1, 2);
  xml = SegmentStart();
  EXPECT_EQ(CountAt(xml, "//Event_Officials_List/Official"), 1);
  EXPECT_EQ(AttributeAt(xml, "//Event_Officials_List/Official", "Index"), "25");
  EXPECT_EQ(AttributeAt(xml, "//Event_Officials_List/Official", "Function"), "TDG");
  EXPECT_EQ(AttributeAt(xml, "//Event_Officials_List/Official", "Nation"), "QEV");
}

// The music depends on the segment type and, for type Q, on the category type too: S gives the
// free music, D an empty text. Both types are changed in the loaded block, so one load serves all
// cases.
TEST_F(OsisSnapshot, MusicFollowsTheSegmentType) {
  Load(1, 1, 2);
  store::PctRecord& person = block::EntryPersons[0];
  CopyText(person.PCT_SPMNAM, "Short music");
  CopyText(person.PCT_FSMNAM, "Free music");
  const struct {
    char segmentType;
    char categoryType;
    const char* music;
  } cases[] = {
      {'F', 'S', "Free music"},
      {'S', 'S', "Short music"},
      {'O', 'D', "Short music"},
      {'C', 'D', ""},
      {'D', 'D', ""},
      {'Q', 'S', "Free music"},
      {'Q', 'D', ""},
      {'I', 'S', "<none>"},
  };
  // Selects the participant by person id, so the order of the list does not matter.
  const std::string path =
      "//Participant_List/Participant[@ID='" + std::to_string(person.PCT_ID) + "']";
  for (const auto& c : cases) {
    block::CurrentSegment->SCP_TYPE = c.segmentType;
    block::LoadedCategory->CAT_TYPE = c.categoryType;
    EXPECT_EQ(AttributeAt(SegmentStart(), path, "Music"), c.music) << c.segmentType;
  }
}

// An id of 0 writes no coach, so person 9 has one Coach element, for the second id. An id without
// a person, 999, still writes a Coach element, with ID 0 and a fixed text as the name.
TEST_F(OsisSnapshot, CoachesAsTheirIdsNameThem) {
  WriteCoaches(9, 0, 17);    // only a second coach
  WriteCoaches(10, 999, 0);  // a coach who is not there
  Load(1, 1, 2);
  const std::string xml = SegmentStart();
  EXPECT_EQ(CountAt(xml, "//Participant[@ID='9']/Coaches/Coach"), 1);
  EXPECT_EQ(AttributeAt(xml, "//Participant[@ID='9']/Coaches/Coach", "ID"), "17");
  // This attribute comes from the coach text in the person's record, not from the coach ids.
  EXPECT_EQ(AttributeAt(xml, "//Participant[@ID='9']", "Coach"), "Coach & <Co>");
  EXPECT_EQ(AttributeAt(xml, "//Participant[@ID='10']/Coaches/Coach", "ID"), "0");
  EXPECT_EQ(AttributeAt(xml, "//Participant[@ID='10']/Coaches/Coach", "Full_Name"),
            "Not availiable");
  // Person 11 gets no coaches here, and then the Coaches element itself is absent.
  EXPECT_EQ(CountAt(xml, "//Participant[@ID='11']/Coaches"), 0);
}

// The list has a fixed length, however few groups are in use. XPath positions start at 1 and Index
// at 0, so the 25th element has Index 24; its Number is 0.
TEST_F(OsisSnapshot, WarmUpGroupsAreAlwaysTwentyFive) {
  Load(1, 1, 2);
  const std::string xml = SegmentStart();
  EXPECT_EQ(CountAt(xml, "//Warmup_Group_List/Warmup_Group"), 25);
  EXPECT_EQ(AttributeAt(xml, "//Warmup_Group_List/Warmup_Group[1]", "Index"), "0");
  EXPECT_EQ(AttributeAt(xml, "//Warmup_Group_List/Warmup_Group[25]", "Index"), "24");
  EXPECT_EQ(AttributeAt(xml, "//Warmup_Group_List/Warmup_Group[25]", "Number"), "0");
  // Only the loaded segment carries its parts.
  EXPECT_EQ(CountAt(xml, "//Segment_List/Segment"), 3);
  EXPECT_EQ(CountAt(xml, "//Segment_List/Segment/Warmup_Group_List"), 1);
  EXPECT_EQ(CountAt(xml, "//Segment_List/Segment[@ID='2']/Segment_Start_List"), 1);
}

// A segment type without a column zeroes the segment's bests only. The totals still come from
// Decorate's values: rank 5 + 3 = 8 and score 13333, shown as 133.33.
TEST_F(OsisSnapshot, SegmentTypesWithoutABestsColumnWriteNoBests) {
  Load(1, 1, 2);
  Decorate(1);
  // Set after Load, which would otherwise decide the type from the tables.
  block::CurrentSegment->SCP_TYPE = 'D';  // no column in the bests' tables
  const std::string xml = SegmentStart();
  const std::string path = "//Segment_Start_List/Performance[1]";
  EXPECT_EQ(AttributeAt(xml, path, "Personal_Best"), "0.00");
  EXPECT_EQ(AttributeAt(xml, path, "Season_Best"), "0.00");
  EXPECT_EQ(AttributeAt(xml, path, "Season_Best_Rank"), "0");
  EXPECT_EQ(AttributeAt(xml, path, "Season_Best_Index"), "0");
  EXPECT_EQ(AttributeAt(xml, path, "Season_Best_Tot_Rank"), "8");
  EXPECT_EQ(AttributeAt(xml, path, "Personal_Best_Tot"), "133.33");
  EXPECT_EQ(AttributeAt(xml, path, "PElmScore"), "<none>");
  SetUsOsis(true);
  // The US form adds the events' names: empty for the segment, but still filled for the total.
  EXPECT_EQ(AttributeAt(SegmentStart(), path, "Season_Best_Event"), "");
  EXPECT_EQ(AttributeAt(SegmentStart(), path, "Season_Best_Tot_Event"), "Event 8");
}

TEST_F(OsisSnapshot, PlannedElementsWithTheirBaseValues) {
  // A spin that exists only with its "3p" feature: a copy of CCoSp4 named so.
  store::ElmRecord spin{};
  ASSERT_EQ(store::ElmAccess(16, store::ACCESS_READ, &spin), 0);
  spin.ELM_ID = 99;
  CopyText(spin.ELM_SNAME, "CCoSp3p");
  CopyText(spin.ELM_SNAMWL, "CCoSp3p");
  // The row is appended blank and then filled. The write passes -1 instead of 99, since no row
  // carries that id yet.
  ASSERT_EQ(store::ElmTable->AppendBlank(), 0);
  ASSERT_EQ(store::ElmAccess(-1, store::ACCESS_WRITE, &spin), 0);
  store::CloseDatabase();
  ASSERT_EQ(store::OpenDatabase(), 0);  // the element lists are read anew
  Load(1, 1, 2);
  store::PrfRecord& performance = block::Performances[block::StartOrder[0].row];
  // The empty second code writes no element, so six slots give five elements, yet Index keeps the
  // slot number: 1, 3, 4, 5, 6.
  const char* const codes[] = {"3A", "", "CCoSp", "CCoSp2p", "CCoSp3p", "Xyz"};
  for (int i = 0; i < 6; ++i) CopyText(performance.PRF_PNAEnn[i], codes[i]);
  SetUsOsis(true);
  const std::string xml = SegmentStart();
  const std::string list = "//Segment_Start_List/Performance[1]/Planned_Element_List/Element";
  EXPECT_EQ(CountAt(xml, list), 5);
  // PBHigh appears only where PBVal is 0.00. CCoSp has no value of its own and shows 3.50 as its
  // highest; CCoSp2p and the unknown Xyz find nothing and show 0.00 twice; CCoSp3p exists as an
  // element, so it has its value and no PBHigh.
  const struct {
    const char* index;
    const char* value;
    const char* highest;
  } cases[] = {
      {"1", "8.00", "<none>"}, {"3", "0.00", "3.50"}, {"4", "0.00", "0.00"},
      {"5", "3.50", "<none>"}, {"6", "0.00", "0.00"},
  };
  for (const auto& c : cases) {
    const std::string element = list + "[@Index='" + c.index + "']";
    EXPECT_EQ(AttributeAt(xml, element, "PBVal"), c.value) << c.index;
    EXPECT_EQ(AttributeAt(xml, element, "PBHigh"), c.highest) << c.index;
  }
  // The same block in the other form: PBHigh belongs to the US form alone.
  SetUsOsis(false);
  EXPECT_EQ(AttributeAt(SegmentStart(), list + "[@Index='3']", "PBHigh"), "<none>");
}

class OsisSnapshotChampionship : public SnapshotTest {
 protected:
  OsisSnapshotChampionship() : SnapshotTest("championship-entries") {}
};

// Every text at its field's full length, names with characters the document
// escapes, 13 planned elements per skater and both coaches: the message
// still goes out whole, well within one frame.
TEST_F(OsisSnapshotChampionship, AFullCategoryFitsTheFeed) {
  Load(1, 1, 3);
  // The loop below writes 96 rows, so a different entry count must stop the test here.
  ASSERT_EQ(block::Live->EntryCount, 96);
  // Takes the array by reference, which keeps its size: every character but the last is filled and
  // the last ends the text.
  const auto fill = [](auto& field, char c) {
    std::fill(std::begin(field), std::end(field) - 1, c);
    field[sizeof field - 1] = '\0';
  };
  for (int n = 0; n < 96; ++n) {
    // Makes the starting order equal the row order, so start number n + 1 belongs to row n.
    block::StartOrder[n].row = static_cast<int16_t>(n);
    store::PrfRecord& performance = block::Performances[n];
    performance.PRF_STNUM = static_cast<int16_t>(n + 1);
    // Groups of six: rows 0 to 5 are group 1, and row 95 is group 16.
    performance.PRF_STGNUM = static_cast<int16_t>(n / 6 + 1);
    for (int e = 0; e < 13; ++e) CopyText(performance.PRF_PNAEnn[e], "3Lz+3T+2A<<+REP");
    store::PctRecord& person = block::EntryPersons[n];
    fill(person.PCT_CNAME, '&');
    fill(person.PCT_PSNAME, '<');
    fill(person.PCT_TLNAME, 'T');
    fill(person.PCT_TSNAME, 'T');
    for (auto& name : person.PCT_SnNAME) fill(name, 'S');
    fill(person.PCT_FSMNAM, '"');
    fill(person.PCT_COANAM, 'C');
    fill(person.PCT_EXTDT, 'E');
    fill(person.PCT_FNAMEC, 'F');
    fill(person.PCT_GNAME, 'G');
    // The partner is a full copy of the filled person, so the partner's texts are at full length
    // too.
    block::EntryPartners1[n] = person;
  }
  // The US form carries extra attributes such as PBHigh, which makes it the larger one to measure.
  SetUsOsis(true);
  OsisDom dom;
  BuildOsisSegmentStart(dom);
  const std::string text = dom.Text();
  EXPECT_EQ(CountAt(text, "//Segment_Start_List/Performance"), 96);
  EXPECT_EQ(CountAt(text, "//Planned_Element_List/Element"), 96 * 13);
  // Sixty ampersands come back after parsing, although each takes five characters as &amp; in the
  // message, 300 in all.
  EXPECT_EQ(AttributeAt(text, "//Participant_List/Participant[1]", "Full_Name"),
            std::string(60, '&'));
  EXPECT_LT(text.size(), size_t{1} << 20);
}

// Tied skaters share a place but keep separate indexes, and the next place is skipped: 3, 3, 7
// becomes 1, 1, 3. A row without a best stays 0 yet still takes up a place, so with two such rows
// the only ranked skater becomes 3.
TEST(OsisSnapshotRanks, SeasonBestsRankedAgainAmongTheStartList) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> stored;  // place, index per row in starting order
    std::vector<std::pair<int, int>> ranked;  // new place, new index in the same order
  };
  const Case cases[] = {
      {"three skaters", {{3, 3}, {7, 7}, {12, 12}}, {{1, 1}, {2, 2}, {3, 3}}},
      {"one without a best", {{3, 3}, {0, 0}, {7, 7}, {12, 12}}, {{2, 2}, {0, 0}, {3, 3}, {4, 4}}},
      {"a tie", {{3, 3}, {3, 4}, {7, 7}}, {{1, 1}, {1, 2}, {3, 3}}},
      {"a tie after skipped places",
       {{5, 5}, {9, 9}, {9, 10}, {20, 20}},
       {{1, 1}, {2, 2}, {2, 3}, {4, 4}}},
      {"two without a best", {{0, 0}, {4, 4}, {0, 0}}, {{0, 0}, {3, 3}, {0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<SeasonRankRow> rows;
    for (size_t i = 0; i < c.stored.size(); ++i) {
      const auto [place, index] = c.stored[i];
      // The id is the position in starting order plus one. Segment and total get the same numbers,
      // so both rankings must give the same result.
      rows.push_back({static_cast<int32_t>(i + 1), place, index, place, index, 0, 0, 0, 0});
    }
    RerankSeasonBests(rows);
    for (const SeasonRankRow& row : rows) {
      // The row is matched by its id, so the check holds even if the ranking has reordered the
      // rows.
      const auto [place, index] = c.ranked[static_cast<size_t>(row.BestsId - 1)];
      EXPECT_EQ(row.NewSegmentPlace, place) << row.BestsId;
      EXPECT_EQ(row.NewSegmentIndex, index) << row.BestsId;
      EXPECT_EQ(row.NewTotalPlace, place) << row.BestsId;
      EXPECT_EQ(row.NewTotalIndex, index) << row.BestsId;
    }
  }
}

class OsisSnapshotScored : public SnapshotTest {
 protected:
  OsisSnapshotScored() : SnapshotTest("scored-singles") {}
};

// The scored short program as the run window loads it: standings in
// category order with the withdrawn entry last, every entry of the load in
// the participants, the starting order with its statuses.
TEST_F(OsisSnapshotScored, StandingsAndStartListOfAScoredSegment) {
  Load(1, 1, 2);
  const std::string xml = SegmentStart();
  // The withdrawn entry counts as well; person 12 is listed with status EWD.
  EXPECT_EQ(CountAt(xml, "//Participant_List/Participant"), block::Live->EntryCount);
  EXPECT_EQ(AttributeAt(xml, "//Participant_List/Participant[@ID='12']", "Status"), "EWD");
  const struct {
    const char* id;
    const char* rank;
    const char* status;
    const char* segmentStatus;
  } standings[] = {{"9", "1", "ACT", "O"},
                   {"11", "2", "ACT", "O"},
                   {"10", "3", "ACT", "O"},
                   {"12", "0", "EWD", "L"}};
  EXPECT_EQ(CountAt(xml, "//Category_Result_List/Participant"), 4);
  // Points must fall strictly from row to row; the large start value lets the first row pass.
  double previous = 1e9;
  for (int n = 0; n < 4; ++n) {
    const auto& want = standings[n];
    const std::string row = "//Category_Result_List/Participant[" + std::to_string(n + 1) + "]";
    EXPECT_EQ(AttributeAt(xml, row, "ID"), want.id) << n;
    EXPECT_EQ(AttributeAt(xml, row, "TRank"), want.rank) << n;
    EXPECT_EQ(AttributeAt(xml, row, "Status"), want.status) << n;
    EXPECT_EQ(AttributeAt(xml, row, "Segment2_Status"), want.segmentStatus) << n;
    // Only this segment has counted so far, so its points equal the total; the withdrawn entry has
    // none.
    EXPECT_EQ(AttributeAt(xml, row, "Segment2_Points"),
              n < 3 ? AttributeAt(xml, row, "TPoint") : "")
        << n;
    const double points = std::atof(AttributeAt(xml, row, "TPoint").c_str());
    if (n < 3) EXPECT_GT(points, 0.0) << n;
    EXPECT_LT(points, previous) << n;
    previous = points;
  }
  // In starting order, unlike the standings above, which go by rank.
  const char* const statuses[] = {"OK", "OK", "OK", "REM"};
  for (int n = 0; n < 4; ++n) {
    const std::string row = "//Segment_Start_List/Performance[" + std::to_string(n + 1) + "]";
    EXPECT_EQ(AttributeAt(xml, row, "Start_Number"), std::to_string(n + 1));
    EXPECT_EQ(AttributeAt(xml, row, "Status"), statuses[n]) << n;
  }
}

}  // namespace
}  // namespace skx::osis
