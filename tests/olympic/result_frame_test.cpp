/*
 * Checks how a result message is chosen, named, versioned and written. The first tests call the
 * selection functions directly with small hand-made records and compare codes, builders and
 * options from tables of cases. The later ones run WriteResultXmlMessage on the shared fixture,
 * where mode 2 distributes and mode 1 shows, and then look at the recorded lines, the files and
 * the INI counters. Those counters persist between calls within a test, so the order of the calls
 * matters there.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/settings/settings.h"
#include "platform/os/paths.h"
#include "core/util/text_copy.h"
#include "olympic/result_code.h"
#include "olympic/result_frame.h"
#include "olympic_fixture.h"
#include "platform/os/ini.h"
#include "support/log_capture.h"

namespace skx::olympic {
namespace {

// A nonzero team id makes the category part of a team competition, which changes the result code:
// S/F gives FSW010201 alone but FSX400202 with team 7.
store::CatRecord Category(char type, char gender, int32_t team = 0) {
  store::CatRecord category{};
  category.CAT_TYPE = type;
  category.CAT_GENDER = gender;
  category.TEC_ID = team;
  return category;
}

// The position is the segment's place within the category; start lists depend on it, result codes
// here use the default 1.
store::ScpRecord Segment(char type, int16_t position = 1) {
  store::ScpRecord segment{};
  segment.SCP_TYPE = type;
  segment.SCP_NWCAT = position;
  return segment;
}

// The level decides how much of the code is filled. E leaves all digits zero, C stops at the
// category, T adds the phase digit and S the last two digits as well. For D/X with segment O, T
// gives FSX030200, and S gives FSX030201. Gender F is written as W, and team codes carry X
// whatever the gender.
TEST(ResultFrame, CodesOfEveryLevel) {
  struct Case {
    store::CatRecord category;
    char segmentType;  // 0: no segment
    char level;
    const char* code;
  };
  // The last two rows cover genders that cannot stand in a file name: a NUL would end the name
  // early and a slash would split the path, so both become a hyphen.
  const Case cases[] = {
      {Category('S', 'M'), 'S', 'E', "FS0000000"},
      {Category('S', 'M', 7), 'S', 'C', "FSX400000"},
      {Category('S', 'F', 7), 'S', 'S', "FSX400202"},
      {Category('P', 'X', 7), 'F', 'S', "FSX400103"},
      {Category('P', 'X', 7), 'F', 'T', "FSX400100"},
      {Category('S', 'M'), 'S', 'C', "FSM010000"},
      {Category('S', 'F'), 'S', 'S', "FSW010201"},
      {Category('D', 'X'), 'O', 'T', "FSX030200"},
      {Category('D', 'X'), 'C', 'S', "FSX030301"},
      {Category('T', 'T'), 'F', 'S', "FSX400101"},
      // The segment type "O" is phase 1 in a team competition; no segment is the category.
      {Category('D', 'X', 7), 'O', 'S', "FSX400104"},
      {Category('S', 'M'), 0, 'S', "FSM010000"},
      {Category('S', 'M'), 'Q', 'S', "FSM010101"},
      // A category without gender: no NUL in the code that names the files.
      {Category('S', '\0'), 'F', 'S', "FS-010101"},
      {Category('S', '/'), 'F', 'S', "FS-010101"},
  };
  for (const Case& c : cases) {
    const store::ScpRecord segment = Segment(c.segmentType);
    // Segment type 0 passes a null segment, which must be accepted even at level S and then gives
    // the category's code.
    EXPECT_EQ(MakeResultFileCode(c.category, c.segmentType != 0 ? &segment : nullptr, c.level),
              c.code)
        << c.category.CAT_TYPE << c.category.CAT_GENDER << c.category.TEC_ID << " " << c.segmentType
        << c.level;
  }
}

// 0 and 4 lie just outside the range 1 to 3 and must give the placeholder text rather than read
// past the known medals.
TEST(ResultFrame, MedalTypeCodes) {
  EXPECT_STREQ(MedalTypeCode(1), "Gld");
  EXPECT_STREQ(MedalTypeCode(2), "Slv");
  EXPECT_STREQ(MedalTypeCode(3), "Brn");
  EXPECT_STREQ(MedalTypeCode(0), "???");
  EXPECT_STREQ(MedalTypeCode(4), "???");
}

// The ORIS code picks the builder, the result type and the message code, and it can also lower the
// level of the result code: all rows pass level S, yet C24 ends in 000 and X05 has no category at
// all. The comparison is case-sensitive, so c73a selects nothing, just like the unknown X99.
TEST(ResultFrame, SelectionByOrisCode) {
  struct Case {
    const char* orisId;
    char categoryType;
    char gender;
    char segmentType;
    const char* messageType;
    ResultBuilder builder;
    const char* type;
    const char* message;
    const char* code;
  };
  using B = ResultBuilder;
  // The start list letter follows the segment: S gives A, F gives B, C gives C, O gives D, and F
  // in category type D gives E. C51_2 and C51_3 share the digit 2 and so the same file name, which
  // means the later one replaces the earlier. Category type M has no letter, so both fall back to
  // C51_2.
  const Case cases[] = {
      {"X01", 'S', 'M', 'S', "", B::kCrsAthletes, "CRS", "X01", "FSM010201"},
      {"X02", 'S', 'M', 'S', "", B::kCrsOfficials, "CRS", "X02", "FSM010201"},
      {"X05", 'S', 'M', 'S', "", B::kCrsSchedule, "CRS", "X05", "FS0000000"},
      {"SCH", 'P', 'X', 'F', "", B::kCrsSchedule, "CRS", "X05", "FS0000000"},
      {"X30", 'S', 'M', 'S', "", B::kCrsTeams, "CRS", "X30", "FSM010201"},
      {"X34", 'S', 'M', 'S', "", B::kCrsStartList, "CRS", "X34", "FSM010201"},
      {"X35", 'S', 'M', 'S', "", B::kCrsResults, "CRS", "X35", "FSM010201"},
      {"X36", 'S', 'M', 'S', "", B::kCrsMedallists, "CRS", "X36", "FSM010000"},
      {"C24", 'S', 'F', 'S', "", B::kEntryList, "INF", "C24A", "FSW010000"},
      {"C24", 'D', 'X', 'F', "", B::kEntryList, "INF", "C24B", "FSX030000"},
      {"C51_1", 'S', 'M', 'S', "", B::kStartList, "INF", "C51A1", "FSM010201"},
      {"C51_2", 'P', 'X', 'F', "", B::kStartList, "INF", "C51B2", "FSX020101"},
      {"C51_3", 'D', 'X', 'F', "", B::kStartList, "INF", "C51E2", "FSX030101"},
      {"C51_2", 'D', 'X', 'C', "", B::kStartList, "INF", "C51C2", "FSX030301"},
      {"C51_1", 'D', 'X', 'O', "", B::kStartList, "INF", "C51D1", "FSX030201"},
      {"C51_2", 'M', 'X', 'S', "", B::kStartList, "INF", "C51_2", "FSX010201"},
      {"C51_3", 'M', 'X', 'S', "", B::kStartList, "INF", "C51_2", "FSX010201"},
      {"C51H", 'S', 'M', 'S', "", B::kStartListPlanned, "INF", "C51H", "FSM010201"},
      {"C57", 'S', 'M', 'S', "", B::kJudgesAssignment, "INF", "C57", "FSM010201"},
      {"C73A", 'S', 'M', 'S', "", B::kSegmentResults, "INF", "C73A", "FSM010201"},
      {"C73B", 'S', 'M', 'S', "", B::kCategoryResults, "INF", "C73B", "FSM010000"},
      {"C73B", 'D', 'X', 'F', "", B::kCategoryResults, "INF", "C73B", "FSX030100"},
      {"C77A", 'S', 'M', 'S', "", B::kComponentResults, "INF", "C77A", "FSM010201"},
      {"C77B", 'S', 'M', 'S', "", B::kJudgesDetails, "INF", "C77B", "FSM010201"},
      {"C81", 'S', 'M', 'S', "", B::kNewBests, "INF", "C81", "FSM010000"},
      {"C92A", 'S', 'M', 'S', "", B::kCategoryMedallists, "INF", "C92A", "FSM010000"},
      {"C93", 'S', 'M', 'S', "", B::kEventMedallists, "INF", "C93", "FSM010201"},
      {"C95", 'S', 'M', 'S', "", B::kMedalStandings, "INF", "C95", "FSM010201"},
      {"NAT", 'S', 'M', 'S', "", B::kNations, "ZZZ", "NAT", "FSM010201"},
      {"PAR", 'S', 'M', 'S', "", B::kParticipants, "ZZZ", "PAR", "FSM010201"},
      {"OFF", 'S', 'M', 'S', "", B::kOfficials, "ZZZ", "OFF", "FSM010201"},
      {"c73a", 'S', 'M', 'S', "", B::kNone, "", "", ""},
      {"X99", 'S', 'M', 'S', "", B::kNone, "", "", ""},
  };
  for (const Case& c : cases) {
    store::OouRecord row{};
    CopyText(row.OOU_ORISID, c.orisId);
    const store::ScpRecord segment = Segment(c.segmentType);
    const ResultSelection s =
        SelectResultMessage(row, Category(c.categoryType, c.gender), &segment, 'S');
    EXPECT_EQ(s.builder, c.builder) << c.orisId;
    EXPECT_EQ(s.resultType, c.type) << c.orisId;
    EXPECT_EQ(s.messageCode, c.message) << c.orisId << " " << c.categoryType << c.segmentType;
    EXPECT_EQ(s.resultCode, c.code) << c.orisId << " " << c.categoryType << c.segmentType;
    // rfind with position 0 is a prefix test: C92A, C93 and C95 expect note kind 1, the other
    // codes 0.
    EXPECT_EQ(s.noteKind, std::string(c.orisId).rfind("C9", 0) == 0 ? 1 : 0) << c.orisId;
  }
}

// The same builder serves several start lists, told apart only by these options, so a wrong flag
// would give a valid file with the wrong content.
TEST(ResultFrame, StartListArguments) {
  struct Case {
    const char* orisId;
    char categoryType;
    char segmentType;
    int16_t position;
    bool times, planned, standing, withdrawn;
    int music;
  };
  // The current standing is listed from position 2 on, as the first segment has no earlier result.
  // Music kind is 1 for segments S and O and 2 for F in C51H, but C51_2 has it only for category
  // type D: S/F gives 0, D/F gives 2. C51_3 asks for planned points in S/F, not in D/C.
  const Case cases[] = {
      {"C51_1", 'S', 'S', 1, false, false, false, true, 0},
      {"C51_2", 'S', 'F', 2, true, false, true, false, 0},
      {"C51_3", 'S', 'F', 2, true, true, true, false, 0},
      {"C51_3", 'D', 'C', 1, true, false, false, false, 0},
      {"C51_2", 'D', 'O', 2, true, false, true, false, 1},
      {"C51_2", 'D', 'F', 3, true, false, true, false, 2},
      {"C51H", 'S', 'S', 1, false, false, false, false, 1},
      {"C51H", 'D', 'O', 2, false, false, true, false, 1},
      {"C51H", 'P', 'F', 2, false, false, true, false, 2},
      {"C51H", 'D', 'C', 1, false, false, false, false, 0},
  };
  for (const Case& c : cases) {
    store::OouRecord row{};
    CopyText(row.OOU_ORISID, c.orisId);
    const store::ScpRecord segment = Segment(c.segmentType, c.position);
    const StartListOptions o =
        SelectResultMessage(row, Category(c.categoryType, 'X'), &segment, 'S').startList;
    const std::string what = std::string(c.orisId) + " " + c.categoryType + c.segmentType;
    EXPECT_EQ(o.withTimes, c.times) << what;
    EXPECT_EQ(o.plannedPoints, c.planned) << what;
    EXPECT_EQ(o.currentStanding, c.standing) << what;
    EXPECT_EQ(o.withdrawnListed, c.withdrawn) << what;
    EXPECT_EQ(o.musicKind, c.music) << what;
  }
}

TEST(ResultFrame, MedallistsOfAnEmptyMessageType) {
  const store::ScpRecord segment = Segment('F');
  // The first element names std::pair so that the list's type can be deduced; the others convert
  // to it. The message type is compared without regard to case, and other or missing text gives a
  // blank letter.
  for (const auto& [type, letter] :
       {std::pair{"empty", 'E'}, {"EMPTY", 'E'}, {"FULL", ' '}, {"", ' '}}) {
    store::OouRecord row{};
    CopyText(row.OOU_ORISID, "X36");
    CopyText(row.OOU_MGTYPE, type);
    EXPECT_EQ(SelectResultMessage(row, Category('S', 'M'), &segment, 'S').medallistLetter, letter)
        << type;
  }
}

// Adds nothing to the fixture; it gives the tests that write files a suite name of their own.
class ResultFrameFiles : public ResultFileTest {};

// The INI entry holds the next version to send, not the last one sent. Three distributions send 1,
// 2 and 3 and leave 4, while the show call in between changes neither.
TEST_F(ResultFrameFiles, DistributionCountsVersionsUp) {
  const store::OouRecord row = Row("C73A");
  EXPECT_EQ(WriteResultXmlMessage(row, 2), 1);
  EXPECT_EQ(WriteResultXmlMessage(row, 2), 1);
  // Show mode neither sends nor counts.
  EXPECT_EQ(WriteResultXmlMessage(row, 1), 1);
  EXPECT_EQ(WriteResultXmlMessage(row, 2), 1);
  EXPECT_EQ(lines_, (std::vector<std::string>{"1;FSM010201_C73A.INF;INF;1;0",
                                              "1;FSM010201_C73A.INF;INF;2;0",
                                              "1;FSM010201_C73A.INF;INF;3;0"}));
  EXPECT_EQ(os::IniReadString(IniFilePath, "Version", "FSM010201_C73A", ""), "4");
  EXPECT_TRUE(Exists("results/INF/FSM010201_C73A.INF"));
}

// A definition version of "1" gives way to the stored counter, and other text is sent as it
// stands. The counter then becomes the number in that text plus one, where text without a number
// counts as 0: "1234" leaves 1235, "x" leaves 1.
TEST_F(ResultFrameFiles, VersionOfTheDefinitionAndLongNumbers) {
  struct Case {
    const char* version;
    const char* correction;
    const char* line;
    const char* counter;
  };
  const Case cases[] = {
      {"4", "0", "1;FSM010201_C57.INF;INF;4;0", "5"},
      {"", "0", "1;FSM010201_C57.INF;INF;;0", "1"},
      {"1234", "2345", "1;FSM010201_C57.INF;INF;1234;2345", "1235"},
      {"x", "0", "1;FSM010201_C57.INF;INF;x;0", "1"},
  };
  for (const Case& c : cases) {
    // Only the lines are cleared; the counter carries over. The second case therefore starts with
    // 5 stored and still sends its own empty version.
    lines_.clear();
    WriteResultXmlMessage(Row("C57", c.version, c.correction), 2);
    ASSERT_EQ(lines_.size(), 1u) << c.version;
    EXPECT_EQ(lines_[0], c.line);
    EXPECT_EQ(os::IniReadString(IniFilePath, "Version", "FSM010201_C57", ""), c.counter);
  }
  // A counter past 999 is written and read whole.
  ASSERT_TRUE(os::IniWriteString(IniFilePath, "Version", "FSM010201_C57", "1000"));
  lines_.clear();
  // Row's default version is "1", so the stored 1000 is used, which shows that four digits survive
  // both reading and writing.
  WriteResultXmlMessage(Row("C57"), 2);
  EXPECT_EQ(lines_, std::vector<std::string>{"1;FSM010201_C57.INF;INF;1000;0"});
}

// The notes are joined by a br tag before escaping, so the tag itself arrives as &lt;br /&gt;
// inside the single G_Note element. The byte FC becomes the UTF-8 pair C3 BC.
TEST_F(ResultFrameFiles, NotesFollowTheMessageInUtf8) {
  store::OouRecord row = Row("C73A");
  CopyText(row.OOU_NOTEn[0], "Referee: M\xfcller");  // Windows-1252 u-umlaut
  CopyText(row.OOU_NOTEn[1], "Second <line>");
  WriteResultXmlMessage(row, 2);
  const std::string file = Read("results/INF/FSM010201_C73A.INF");
  // The file is a message followed by further parts and is read inside an added root, where an XML
  // declaration would no longer be well-formed.
  EXPECT_EQ(file.find("<?xml"), std::string::npos);
  EXPECT_NE(file.find("<G_Note>Referee: M\xc3\xbcller&lt;br /&gt;Second &lt;line&gt;</G_Note>"),
            std::string::npos)
      << file;
  EXPECT_EQ(InfSchemaProblem(file), "");
}

TEST_F(ResultFrameFiles, EmptyNotesStillWriteTheNoteElement) {
  WriteResultXmlMessage(Row("C57"), 2);
  const std::string file = Read("results/INF/FSM010201_C57.INF");
  // Without notes the element is still written, in its self-closed form, and the schema check
  // below has to accept it.
  EXPECT_NE(file.find("<G_Note/>"), std::string::npos) << file;
  EXPECT_EQ(InfSchemaProblem(file), "");
}

TEST_F(ResultFrameFiles, ShowFramesTheTestCopy) {
  folder_.Write("results/INF/test_header.txt", "<html><body>\n");
  folder_.Write("results/INF/test_footer.txt", "</body></html>\n");
  WriteResultXmlMessage(Row("C73A", "3", "0"), 1);
  EXPECT_TRUE(lines_.empty());
  ASSERT_EQ(opened_.size(), 1u);
  // The copy's name carries version and correction, here 3 and 0, while the message itself keeps
  // the plain INF name and is written too.
  EXPECT_EQ(opened_[0], results_ + "/INF/FSM010201_C73A_3.0_test.xml");
  const std::string copy = Read("results/INF/FSM010201_C73A_3.0_test.xml");
  EXPECT_EQ(copy, "<html><body>\n" + Read("results/INF/FSM010201_C73A.INF") + "</body></html>\n");
  // Asking with the default "none" proves that the key is absent, which an empty default could not
  // tell from an empty value.
  EXPECT_EQ(os::IniReadString(IniFilePath, "Version", "FSM010201_C73A", "none"), "none");
}

TEST_F(ResultFrameFiles, ShowLeavesOutAMissingHeaderOrFooter) {
  // Only the footer exists, so the copy must begin directly with the message.
  folder_.Write("results/INF/test_footer.txt", "END\n");
  // An older test copy is replaced, not appended to.
  folder_.Write("results/INF/FSM010201_C57_1.0_test.xml", "OLD\n");
  WriteResultXmlMessage(Row("C57"), 1);
  const std::string message = Read("results/INF/FSM010201_C57.INF");
  EXPECT_EQ(Read("results/INF/FSM010201_C57_1.0_test.xml"), message + "END\n");
}

// A file that could not be written is not announced and its version stays.
TEST_F(ResultFrameFiles, MissingTypeFolderIsLoggedOnceAndNothingAnnounced) {
  support::LogCapture log;
  ::rmdir(os::NativePath(results_ + "/INF").c_str());
  // The return value is 0 here, against 1 for the calls that write their file.
  EXPECT_EQ(WriteResultXmlMessage(Row("C73A"), 2), 0);
  EXPECT_TRUE(lines_.empty());
  EXPECT_EQ(os::IniReadString(IniFilePath, "Version", "FSM010201_C73A", "none"), "none");
  const std::string missing = "The following Path does not exist: " + results_ + "/INF";
  const size_t first = log.Text().find(missing);
  EXPECT_NE(first, std::string::npos) << log.Text();
  // The note has no file to go to, and says nothing more.
  EXPECT_EQ(log.Text().find(missing, first + 1), std::string::npos) << log.Text();
  // The writer must not create the folder itself; a missing one stays missing.
  EXPECT_FALSE(Exists("results/INF"));
}

// Covers a code that selects no builder, and master data in both modes: NAT distributed is not
// announced, and PAR shown opens no test copy.
TEST_F(ResultFrameFiles, UnknownCodesAndMasterDataFilesSendNothing) {
  WriteResultXmlMessage(Row("XYZ"), 2);
  WriteResultXmlMessage(Row("NAT"), 2);
  WriteResultXmlMessage(Row("PAR"), 1);
  EXPECT_TRUE(lines_.empty());
  EXPECT_TRUE(opened_.empty());
}

}  // namespace
}  // namespace skx::olympic
