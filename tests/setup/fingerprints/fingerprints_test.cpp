/*
 * Pins the texts that segment and element fingerprints are computed from, together with their
 * digests, so that a change in field order, padding or scaling shows up. The segment tests work on
 * a record in memory. The element tests fill the global scoring::ElementList, which the fixtures
 * clear before and after each test. The last test lets RefreshElementChecksums store fingerprints
 * in the small event's segments and compares them with freshly computed ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "scoring/elements/element_lists.h"
#include "setup/fingerprints/element_checksum.h"
#include "setup/fingerprints/element_short_names.h"
#include "setup/fingerprints/setup_checksum.h"
#include "setup/scenario_folder.h"
#include "setup/schedule/record_lists.h"

namespace skx::setup {
namespace {

std::string Repeat(const std::string& text, int times) {
  std::string all;
  for (int n = 0; n < times; ++n) all += text;
  return all;
}

std::unique_ptr<store::ScpRecord> SampleSegment() {
  auto segment = std::make_unique<store::ScpRecord>();
  segment->SCP_FACTOR = 100;
  segment->SCP_CRFRGN = 10;
  CopyText(segment->SCP_CRITnn[0], "Skating Skills");
  segment->SCP_CRFRnn[0] = 200;
  CopyText(segment->SCP_CRITnn[1], "Composition");
  segment->SCP_CRFRnn[1] = 200;
  segment->SCP_ELFRH2 = 110;
  segment->SCP_OFPT2H = 85;
  CopyText(segment->SCP_DEDUnn[0], "Falls");
  segment->SCP_DEFRnn[0] = 100;
  segment->SCP_WBG_ID = 1;
  return segment;
}

TEST(SetupChecksumTest, WorkedTextAndDigest) {
  auto segment = SampleSegment();
  // Numbers are padded to four characters and names go in at their own length, so 200 after
  // Composition gives Composition0200. The runs of 0000 come from fields SampleSegment leaves at
  // zero, and the closing 1 from SCP_WBG_ID.
  EXPECT_EQ(SegmentSetupText(*segment),
            "0100"
            "0010"
            "Skating Skills0200"
            "Composition0200" +
                Repeat("0000", 8) +
                "0110"
                "0000"
                "0085"
                "Falls0100" +
                Repeat("0000", 16) + "1");
  EXPECT_STREQ(SegmentSetupChecksum(*segment), "71848d0625e7f05014a78fbb5a4f6a00");
  segment->SCP_WBG_ID = 0;
  EXPECT_STREQ(SegmentSetupChecksum(*segment), "9e67cbf00f1b3de476ee60f6fec775db");

  // A dance letter stands as one character; a negative factor keeps four characters.
  segment->SCP_DANCE = 'R';
  segment->SCP_FACTOR = -5;
  // The letter sits between the two factors: -005, R, 0010. With SCP_DANCE at zero, as in the
  // worked text above, nothing is written in that place.
  EXPECT_EQ(SegmentSetupText(*segment).substr(0, 9), "-005R0010");
}

TEST(SetupChecksumTest, VerificationGroupsOfTableRulesCountAlikeAndCaseDoesNot) {
  auto segment = SampleSegment();
  // Changes the group in the shared segment and copies the result into a string, so that it stays
  // comparable after the next call.
  auto checksum = [&](int group) {
    segment->SCP_WBG_ID = group;
    return std::string(SegmentSetupChecksum(*segment));
  };
  // The id does not enter the fingerprint as it stands: 3 and 4 must agree, and so must 2 and 17,
  // while 0 differs from 1 and 1 from 2.
  EXPECT_EQ(checksum(3), checksum(4));
  EXPECT_EQ(checksum(2), checksum(17));
  EXPECT_NE(checksum(0), checksum(1));
  EXPECT_NE(checksum(1), checksum(2));

  const std::string upper = checksum(1);
  CopyText(segment->SCP_CRITnn[0], "skating skills");
  // SegmentSetupText keeps the mixed case, as the worked text shows, so case is levelled only on
  // the way to the digest.
  EXPECT_EQ(checksum(1), upper);
}

// Three singles elements (one without short name) and one pairs element.
class ElementChecksumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scoring::ClearElementList();
    Element(0, "3t", 'S', {50, 55, 300, 350, -50, 0, 12});
    Element(1, "2A", 'S', {-150, -100, 0, 100, 200, 1000, 7});
    Element(2, "", 'S', {10, 0, 0, 0, 0, 0, 0});
    Element(3, "1A", 'P', {500, 500, 500, 500, 500, 500, 500});
  }
  void TearDown() override { scoring::ClearElementList(); }

 public:
  // Values of the grades -3 to +3.
  static void Element(int slot, const char* name, char group, std::vector<int16_t> values) {
    store::ElmRecord& element = scoring::ElementList[slot];
    element.ELM_ID = slot + 1;
    CopyText(element.ELM_SNAME, name);
    element.ELM_GROUP = group;
    // ELM_VAL runs from grade -5 at index 0 to +5 at index 10, so the seven values land at 2 to 8
    // and the outer grades stay zero. The vector must hold at least seven values.
    for (int n = 0; n < 7; ++n) element.ELM_VAL[2 + n] = values[n];
  }
};

TEST_F(ElementChecksumTest, SevenValueScaleWritesMultiplesOfTenInTenths) {
  EXPECT_FALSE(ElementListUsesElevenGrades());
  // Short names in upper-case order, the element without short name last.
  EXPECT_EQ(ElementValuesText('S', 'F'),
            "2A"
            "-015"
            "-010"
            "0000"
            "0010"
            "0020"
            "0100"
            "0007"
            "3t"
            "0005"
            "0055"
            "0030"
            "0035"
            "-005"
            "0000"
            "0012"
            ""
            "0001"
            "0000"
            "0000"
            "0000"
            "0000"
            "0000"
            "0000");
  EXPECT_STREQ(ElementValuesChecksum('S', 'F', 0), "f7582b829e2ad1a790dee0f9c05d3888");
  // The dance letter and the segment type within one group change nothing.
  EXPECT_STREQ(ElementValuesChecksum('S', 'S', 'R'), "f7582b829e2ad1a790dee0f9c05d3888");
  // The group letter selects the elements, so only slot 3 counts here; a letter that no element
  // carries gives an empty text.
  EXPECT_EQ(ElementValuesText('P', 'S'), "1A" + Repeat("0050", 7));
  EXPECT_EQ(ElementValuesText('X', 'S'), "");
}

TEST_F(ElementChecksumTest, AnyValueOfTheOuterGradesSwitchesToElevenValues) {
  // A +5 value of a pairs element decides the scale of the singles text too.
  scoring::ElementList[3].ELM_VAL[10] = 1;
  EXPECT_TRUE(ElementListUsesElevenGrades());
  // Each element now writes eleven values, in whole hundredths: the -150 that gave -015 above
  // stays -150 and moves to third place, behind the two lowest grades.
  EXPECT_EQ(ElementValuesText('S', 'F'),
            "2A"
            "0000"
            "0000"
            "-150"
            "-100"
            "0000"
            "0100"
            "0200"
            "1000"
            "0007"
            "0000"
            "0000"
            "3t"
            "0000"
            "0000"
            "0050"
            "0055"
            "0300"
            "0350"
            "-050"
            "0000"
            "0012"
            "0000"
            "0000"
            ""
            "0000"
            "0000"
            "0010" +
                Repeat("0000", 8));
  EXPECT_STREQ(ElementValuesChecksum('S', 'F', 0), "2ea67fe64525d6ec30523637da19b6fc");
}

TEST_F(ElementChecksumTest, ShortNamesCompareInUpperCaseWithEmptyNamesLast) {
  // The arguments are slots, not ids. Slot 4 sets 3T against the 3t of slot 0, and slot 5 has no
  // name, like slot 2, for the equal case.
  CopyText(scoring::ElementList[4].ELM_SNAME, "3T");
  EXPECT_EQ(CompareElementShortNames(0, 4), 0);
  EXPECT_EQ(CompareElementShortNames(1, 0), -1);
  EXPECT_EQ(CompareElementShortNames(0, 1), 1);
  EXPECT_EQ(CompareElementShortNames(2, 0), 1);
  EXPECT_EQ(CompareElementShortNames(0, 2), -1);
  EXPECT_EQ(CompareElementShortNames(2, 5), 0);
}

// Puts a small element list on top of the stored event. The base class sets up first and tears
// down last, so the list is cleared while the event is still in place.
class RefreshChecksums : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    scoring::ClearElementList();
    ElementChecksumTest::Element(0, "2A", 'S', {-150, -100, 0, 100, 200, 1000, 7});
    ElementChecksumTest::Element(1, "1A", 'P', {500, 500, 500, 500, 500, 500, 500});
  }
  void TearDown() override {
    scoring::ClearElementList();
    SmallEventTest::TearDown();
  }
  // Reads the segments back from the store, so a refresh that computed fingerprints without saving
  // them would fail.
  std::vector<std::string> Stored() {
    std::vector<store::ScpRecord> segments;
    EXPECT_EQ(ListSegments(segments), 0);
    std::vector<std::string> checksums;
    for (const auto& segment : segments) checksums.emplace_back(segment.SCP_CHKELM);
    return checksums;
  }
};

TEST_F(RefreshChecksums, EverySegmentOfTheChangedGroupGetsANewFingerprint) {
  // A segment whose category cannot be read keeps what it has.
  auto orphan = std::make_unique<store::ScpRecord>();
  ASSERT_EQ(store::ScpAccess(6, store::ACCESS_READ, orphan.get()), 0);
  orphan->CAT_ID = 99;
  CopyText(orphan->SCP_CHKELM, "kept");
  ASSERT_EQ(store::ScpAccess(6, store::ACCESS_WRITE, orphan.get()), 0);

  ASSERT_EQ(RefreshElementChecksums(), 1);
  const std::vector<std::string> before = Stored();
  // One expected value serves all five segments, because neither the segment type nor the dance
  // letter changes the fingerprint within a group.
  const std::string singles = ElementValuesChecksum('S', 'F', 0);
  ASSERT_EQ(before.size(), 6u);  // newest first: segment 6 is the orphan
  EXPECT_EQ(before[0], "kept");
  for (size_t n = 1; n < before.size(); ++n) EXPECT_EQ(before[n], singles) << n;

  // Index 5 is grade 0 of the 2A. Going from 100 to 101 changes its text from 0010 to 0101, so
  // every singles fingerprint has to change.
  scoring::ElementList[0].ELM_VAL[5] = 101;
  ASSERT_EQ(RefreshElementChecksums(), 1);
  const std::vector<std::string> after = Stored();
  EXPECT_EQ(after[0], "kept");
  for (size_t n = 1; n < after.size(); ++n) {
    EXPECT_NE(after[n], before[n]) << n;
    EXPECT_EQ(after[n], ElementValuesChecksum('S', 'F', 0)) << n;
  }
}

}  // namespace
}  // namespace skx::setup
