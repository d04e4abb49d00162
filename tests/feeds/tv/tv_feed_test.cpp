// The TV feed's writer and settings, and the messages FSCFG, FSUNI, FSSCH,
// FSPAR and FSOFC, on the scored singles scenario.
#include <sys/stat.h>

#include <filesystem>

#include "platform/os/paths.h"
#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "feeds/tv/obs_officials.h"
#include "feeds/tv/obs_settings.h"
#include "feeds/tv/obs_writer.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/output_defs/output_level.h"
#include "shared/codes/result_codes.h"
#include "support/log_capture.h"
#include "support/process_watch.h"
#include "tv_fixture.h"

namespace skx::feeds {
namespace {

namespace fs = std::filesystem;
using outputs::FEED_DISTRIBUTE;
using outputs::FEED_SHOW;

// Reads the codes from the block loaded in this process, so a level has to be loaded first. 'E'
// gives the code of the event and 'S' that of the segment. The tests use the result both as the
// expected code attribute and as the front part of the file name.
std::string CodeOf(char level) {
  return MakeRscCodeByLevel(block::LoadedEvent, block::LoadedCategory, block::CurrentSegment, level,
                            false);
}

// gtest builds a new fixture for each test, so the block, the settings and the two folders are set
// up afresh. Tests that need no scenario use plain TEST instead.
class TvFeed : public TvFeedTest {
 protected:
  void SetUp() override { Open("scored-singles"); }
};

TEST_F(TvFeed, DistributedUnitInformationComesWithTheSessionConfigurationInBothFolders) {
  Level(1, 2);
  const std::string event = CodeOf('E'), unit = CodeOf('S');
  // With equal codes the checks below could not tell whether a message took the event's code or
  // the segment's.
  ASSERT_NE(event, unit);
  // A single send has to leave two files in each folder: FSCFG under the event's code and FSUNI
  // under the segment's.
  Send("FSUNI", FEED_DISTRIBUTE);
  for (const std::string folder : {"tv1", "tv2"}) {
    const std::string config = File(event + "_FSCFG.tvd", folder);
    const std::string info = File(unit + "_FSUNI.tvd", folder);
    EXPECT_EQ(Attribute(config, "FS_FSCFG", "Code"), event) << folder;
    EXPECT_EQ(Attribute(info, "FS_FSUNI", "code"), unit) << folder;
    EXPECT_EQ(SchemaErrors(folder_.File(folder + "/" + event + "_FSCFG.tvd")), "");
    EXPECT_EQ(SchemaErrors(folder_.File(folder + "/" + unit + "_FSUNI.tvd")), "");
  }
  const std::vector<Attributes> root = Elements(File(unit + "_FSUNI.tvd"), "FS_FSUNI");
  ASSERT_EQ(root.size(), 1u);
  // The attributes are compared as an ordered list, so an extra, missing or moved attribute fails
  // too. The INI's session number 3 appears as "03" and its date 7.2.2022 as "07/02/2022", day
  // first.
  EXPECT_EQ(root[0], (Attributes{{"code", unit},
                                 {"SessionName", "Evening Session"},
                                 {"SessionNumber", "03"},
                                 {"SessionDate", "07/02/2022"}}));
  const std::vector<Attributes> info = Elements(File(unit + "_FSUNI.tvd"), "Unit_Information");
  ASSERT_EQ(info.size(), 1u);
  EXPECT_EQ(info[0], (Attributes{{"discipline", "FS"},
                                 {"gender", GetEventCodePart(unit, CODE_PART_GENDER)},
                                 {"event_code", GetEventCodePart(unit, CODE_PART_EVENT)},
                                 {"competition_phase", GetEventCodePart(unit, CODE_PART_PHASE)},
                                 {"event_unit", GetEventCodePart(unit, CODE_PART_UNIT)},
                                 {"venue_code", "OSV"},
                                 {"warmup_groups", "2"}}));
  // Shown, no FSCFG goes with it.
  fs::remove_all(folder_.Native("tv1"));
  // The folder starts empty again, otherwise the FSCFG file of the first send would still be found
  // below.
  fs::create_directory(folder_.Native("tv1"));
  Send("FSUNI", 7);
  // File gives "" for a missing file, so this asserts that no configuration was written.
  EXPECT_EQ(File(event + "_FSCFG.tvd"), "");
}

TEST_F(TvFeed, SessionConfigurationCarriesTheDateApartAndWhole) {
  Level(1, 2);
  Send("FSCFG", FEED_DISTRIBUTE);
  const std::string config = File(CodeOf('E') + "_FSCFG.tvd");
  ASSERT_EQ(Elements(config, "FS_FSCFG").size(), 1u);
  EXPECT_EQ(Elements(config, "FS_FSCFG")[0], (Attributes{{"Code", CodeOf('E')},
                                                         {"SessionName", "Evening Session"},
                                                         {"SessionNumber", "03"},
                                                         {"SessionDay", "7"},
                                                         {"SessionMonth", "2"},
                                                         {"SessionYear", "2022"},
                                                         {"SessionDate", "07/02/2022"}}));
  CurrentObsSettings().sessionDate = SessionDate{};  // no date set
  // The name depends only on the event's code and the message, so this send replaces the dated
  // file read above.
  Send("FSCFG", FEED_DISTRIBUTE);
  const std::string undated = File(CodeOf('E') + "_FSCFG.tvd");
  EXPECT_EQ(Attribute(undated, "FS_FSCFG", "SessionDay"), "0");
  EXPECT_EQ(Attribute(undated, "FS_FSCFG", "SessionYear"), "0");
  // The zero date is padded like a real one and is not left out.
  EXPECT_EQ(Attribute(undated, "FS_FSCFG", "SessionDate"), "00/00/0000");
}

TEST(TvSessionDate, OnlyDayMonthAndYearOfARealDateRead) {
  // Texts are day.month.year. 29.2 is read for the leap year 2024 but not for 2023. The other
  // failures are another order, a missing year, month 13, trailing text and day 0.
  const struct {
    const char* text;
    bool read;
    int year, month, day;
  } cases[] = {
      {"7.2.2022", true, 2022, 2, 7}, {"29.2.2024", true, 2024, 2, 29},
      {"29.2.2023", false, 0, 0, 0},  {"2022-02-07", false, 0, 0, 0},
      {"7.2", false, 0, 0, 0},        {"7.13.2022", false, 0, 0, 0},
      {"7.2.2022x", false, 0, 0, 0},  {"0.1.2022", false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Starts from a date that is not zero, so a failed parse has to clear it. Leaving the caller's
    // value alone would give 1 instead of the expected 0.
    SessionDate date{1, 1, 1};
    EXPECT_EQ(ParseSessionDate(c.text, &date), c.read) << c.text;
    EXPECT_EQ(date.year, c.year) << c.text;
    EXPECT_EQ(date.month, c.month) << c.text;
    EXPECT_EQ(date.day, c.day) << c.text;
  }
  // The INI form has no leading zeros, unlike the "07/02/2022" of the messages.
  EXPECT_EQ(FormatSessionDate({2022, 2, 7}), "7.2.2022");
}

TEST_F(TvFeed, SettingsRoundTripThroughTheIniFile) {
  // April has 30 days, so the text has the right shape and only the calendar check can refuse it.
  Ini("OBSMessages", "SessionDate", "31.4.2022");  // no such day: the zero date
  ReadObsSettings();
  EXPECT_EQ(CurrentObsSettings().sessionDate.year, 0);
  // This is a reference to the settings shared by the whole process, so the assignments below
  // change what WriteObsSettings stores.
  ObsSettings& settings = CurrentObsSettings();
  settings.secondFolder.folder = "";
  settings.sessionName = "Final";
  settings.sessionNumber = 12;
  settings.sessionDate = {2022, 2, 7};
  WriteObsSettings();
  // Clears the shared settings, so each value checked below must have come back from the INI file.
  settings = ObsSettings{};
  ReadObsSettings();
  EXPECT_EQ(settings.firstFolder.folder, folder_.File("tv1"));
  EXPECT_EQ(settings.secondFolder.folder, "");
  EXPECT_EQ(settings.sessionName, "Final");
  EXPECT_EQ(settings.sessionNumber, 12);
  EXPECT_EQ(FormatSessionDate(settings.sessionDate), "7.2.2022");
  // Looks at the file's own text as well, because a writer and a reader with the same mistake
  // would still agree with each other.
  EXPECT_NE(folder_.Read("QEVSkorix.INI").find("SessionDate=7.2.2022"), std::string::npos);
}

TEST_F(TvFeed, EmptyOrMissingSecondFolderLeavesOnlyTheFirst) {
  Level(1, 2);
  CurrentObsSettings().secondFolder.folder = "";
  // One capture spans both sends, so the absence of a warning has to be checked before the second
  // send logs one.
  support::LogCapture log;
  Send("FSSCH", FEED_DISTRIBUTE);
  EXPECT_EQ(log.Text().find("not found"), std::string::npos);  // none set: nothing to say
  EXPECT_NE(File(CodeOf('S') + "_FSSCH.tvd"), "");
  // Counts the directory's entries: tv2 still exists, but with its setting empty nothing may land
  // there.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Native("tv2")), fs::directory_iterator{}),
            0);
  CurrentObsSettings().secondFolder.folder = folder_.File("gone");
  // Emptied so that the file found after the next send is new. A missing second folder must not
  // stop the first from being written.
  fs::remove_all(folder_.Native("tv1"));
  fs::create_directory(folder_.Native("tv1"));
  Send("FSSCH", FEED_DISTRIBUTE);
  EXPECT_NE(File(CodeOf('S') + "_FSSCH.tvd"), "");
  // The writer reports a missing folder and does not create it.
  EXPECT_FALSE(fs::exists(folder_.Native("gone")));
  EXPECT_NE(log.Text().find("TV: output folder " + folder_.File("gone") +
                            " (OBSBackupFilePath) not found"),
            std::string::npos)
      << log.Text();
}

TEST_F(TvFeed, ShowWritesTheXmlCopyIntoTheFirstFolderAndOpensIt) {
  Level(1, 2);
  fs::create_directory(folder_.Native("bin"));
  // This script takes the place of the desktop's opener. It writes its first argument to
  // "opened.part" and then renames it, so "opened" never exists half written.
  folder_.Write("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"" + folder_.Native("opened") +
                                    ".part\" && mv \"" + folder_.Native("opened") + ".part\" \"" +
                                    folder_.Native("opened") + "\"\n");
  // Without the execute bit the search through PATH would not run the script.
  chmod(folder_.Native("bin/xdg-open").c_str(), 0755);
  // Copied into a string at once, because the pointer from getenv may no longer be valid after
  // setenv.
  const std::string path = getenv("PATH");
  // The script's folder goes in front, so it is found before an installed xdg-open.
  setenv("PATH", (folder_.Native("bin") + ":" + path).c_str(), 1);
  Send("FSSCH", FEED_SHOW);
  setenv("PATH", path.c_str(), 1);
  const std::string copy = folder_.File("tv1/" + CodeOf('S') + "_FSSCH.xml");
  // Showing differs from distributing in three ways: the extension is xml, the second folder gets
  // nothing, and no tvd file is written.
  EXPECT_TRUE(fs::exists(os::NativePath(copy)));
  EXPECT_FALSE(fs::exists(folder_.Native("tv2/" + CodeOf('S') + "_FSSCH.xml")));
  EXPECT_FALSE(fs::exists(folder_.Native("tv1/" + CodeOf('S') + "_FSSCH.tvd")));
  // The script is a process of its own and may still be running when Send returns, so "opened" is
  // read only after it has ended.
  ASSERT_TRUE(support::WaitUntilNoneRuns(folder_.File("bin/xdg-open")));
  EXPECT_EQ(folder_.Read("opened"), os::NativePath(copy));  // the opener's argument is native
}

TEST_F(TvFeed, UnknownCodeWritesNothing) {
  Level(1, 2);
  // Send also expects a result of 0, so an unknown code counts as handled and not as an error.
  Send("FSXYZ", FEED_DISTRIBUTE);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.Native("tv1")), fs::directory_iterator{}),
            0);
}

TEST(TvFileName, CodesFromImportsCannotLeaveTheFolder) {
  EXPECT_EQ(ObsMessageWriter::MakeFileName("FSW010101", "FSCMP", "tvd"), "FSW010101_FSCMP.tvd");
  // Each character outside the allowed set becomes one underscore: "../" gives three, and the
  // second slash, the space and the byte \xe9 give one each. Together with the separator before
  // FSCMP that makes two underscores after the z.
  EXPECT_EQ(ObsMessageWriter::MakeFileName("../x/y z\xe9", "FSCMP", "xml"), "___x_y_z__FSCMP.xml");
  // Letters of both cases, digits, hyphens and underscores pass unchanged.
  EXPECT_EQ(ObsMessageWriter::MakeFileName("A-b_1", "FSSCH", "tvd"), "A-b_1_FSSCH.tvd");
}

TEST_F(TvFeed, UnitInformationCountsTheWarmUpGroups) {
  Level(1, 2);
  // The filled slots have a gap after index 2. Counting up to the gap would give 3 and taking the
  // highest slot would give 6, but the expected 4 is the number of filled slots.
  for (int g : {0, 1, 2, 5}) block::CurrentSegment->SCP_WUGnn[g] = 6;
  Send("FSUNI", FEED_SHOW);
  EXPECT_EQ(Attribute(File(CodeOf('S') + "_FSUNI.xml"), "Unit_Information", "warmup_groups"), "4");
}

TEST_F(TvFeed, UnitInformationOfTheEventTakesTheEventCodesParts) {
  // With -1 for category and segment only the event is loaded, which the assertion on
  // SelectionLevel confirms.
  outputs::SetOutputLevel(1, -1, -1, 1);
  ASSERT_EQ(block::Live->SelectionLevel, 'E');
  const std::string event = CodeOf('E');
  Send("FSUNI", FEED_DISTRIBUTE);
  // The file name follows the level as well: here FSUNI carries the event's code, where the other
  // tests find it under the segment's.
  const std::string info = File(event + "_FSUNI.tvd");
  EXPECT_EQ(Attribute(info, "FS_FSUNI", "code"), event);
  EXPECT_EQ(Attribute(info, "Unit_Information", "gender"),
            GetEventCodePart(event, CODE_PART_GENDER));
  EXPECT_EQ(Attribute(info, "Unit_Information", "event_unit"),
            GetEventCodePart(event, CODE_PART_UNIT));
}

TEST_F(TvFeed, ScheduleEntryOfTheSegment) {
  Level(1, 2);
  store::TimRecord row{};
  // Looks the row up by segment and fills in its TIM_ID, which the write below needs as its key.
  ASSERT_EQ(store::TimAccessBySegment(2, store::ACCESS_READ, &row), 0);
  // Seconds since midnight: 34200 / 3600 = 9.5, expected as "09:30".
  row.TIM_BEGTIM = 34200;
  row.TIM_STATUS = 'h';
  ASSERT_EQ(store::TimAccess(row.TIM_ID, store::ACCESS_WRITE, &row), 0);
  Send("FSSCH", FEED_DISTRIBUTE);
  const std::string name = CodeOf('S') + "_FSSCH.tvd";
  const std::vector<Attributes> competition = Elements(File(name), "Competition");
  ASSERT_EQ(competition.size(), 1u);
  EXPECT_EQ(ValueOf(competition[0], "start_time"), "09:30");
  EXPECT_EQ(ValueOf(competition[0], "start_date"), "20260213");
  EXPECT_EQ(ValueOf(competition[0], "event_status"), "7");
  EXPECT_EQ(SchemaErrors(folder_.File("tv1/" + name)), "");

  ASSERT_EQ(store::TimAccess(row.TIM_ID, store::ACCESS_READ, &row), 0);
  // The row stays in the store but now belongs to segment 99, so a lookup by segment 2 finds
  // nothing.
  row.SCP_ID = 99;  // the segment has no schedule row any more
  ASSERT_EQ(store::TimAccess(row.TIM_ID, store::ACCESS_WRITE, &row), 0);
  Send("FSSCH", FEED_DISTRIBUTE);
  const std::vector<Attributes> bare = Elements(File(name), "Competition");
  ASSERT_EQ(bare.size(), 1u);
  EXPECT_EQ(bare[0].size(), 4u);
  EXPECT_EQ(ValueOf(bare[0], "start_time"), "<none>");
}

TEST_F(TvFeed, ParticipantsAreTheRegisteredSingleCompetitors) {
  Level(1, 2);
  // Every registered person of the scenario, with their type and function.
  std::vector<std::string> expected;
  store::PctRecord person{};
  // Ids without a row are skipped. The expected list grows in ascending id order, and the message
  // has to keep that order.
  for (int32_t id = 1; id <= 40; ++id) {
    if (store::PctAccess(id, store::ACCESS_READ, &person) != 0) continue;
    Register(id, "R" + std::to_string(id));
    if (std::string(person.PCT_TYPE) == "PER" && std::string(person.PCT_AFUNCT) == "CMP")
      expected.push_back("R" + std::to_string(id));
  }
  ASSERT_GE(expected.size(), 4u);
  // One competitor without a number is left out.
  ASSERT_EQ(store::PctAccess(std::stoi(expected[0].substr(1)), store::ACCESS_READ, &person), 0);
  person.PCT_REGNUM[0] = '\0';
  ASSERT_EQ(store::PctAccess(person.PCT_ID, store::ACCESS_WRITE, &person), 0);
  expected.erase(expected.begin());
  Send("FSPAR", FEED_DISTRIBUTE);
  const std::string name = CodeOf('S') + "_FSPAR.tvd";
  std::vector<std::string> listed;
  for (const Attributes& a : Elements(File(name), "FS_Participant"))
    listed.push_back(ValueOf(a, "athlete_id"));
  EXPECT_EQ(listed, expected);
  EXPECT_EQ(SchemaErrors(folder_.File("tv1/" + name)), "");
}

TEST_F(TvFeed, OfficialsInPositionOrderWithTheirSeatsJudgeNumbers) {
  Level(1, 2);
  store::ScpRecord& segment = *block::CurrentSegment;
  // Clears the scenario's own officials, so only the seats filled below can appear.
  for (int32_t& seat : segment.SCP_JIDnn) seat = 0;
  const struct {
    int seat;
    int32_t person;
    const char* number;
  } seats[] = {
      {3, 20, "J4"},  {0, 17, "J1"},   {1, 18, "J2"},  {15, 21, "REF"}, {20, 22, "DO"},
      {21, 23, "RO"}, {19, 24, "AIR"}, {14, 25, "JC"}, {16, 26, ""},
  };
  // The seat is the index into SCP_JIDnn, and the order of filling is mixed on purpose to differ
  // from the expected order.
  for (const auto& s : seats) {
    segment.SCP_JIDnn[s.seat] = s.person;
    Register(s.person, s.number);
  }
  Send("FSOFC", FEED_DISTRIBUTE);
  const std::string name = CodeOf('S') + "_FSOFC.tvd";
  std::vector<std::string> listed;
  for (const Attributes& a : Elements(File(name), "FS_Official"))
    listed.push_back(ValueOf(a, "official_id") + " " + ValueOf(a, "official_position"));
  // The referee and the coordinator come before the judges although their seats, 15 and 14, are
  // higher. Seat 3 is Judge 4, one more than its index. The persons on seats 20 and 21 are not
  // listed, nor is the one on seat 16, who has no number.
  EXPECT_EQ(listed,
            (std::vector<std::string>{"REF Referee", "JC Judge Coordinator", "J1 Judge 1",
                                      "J2 Judge 2", "J4 Judge 4", "AIR Assistant Ice Referee"}));
  EXPECT_EQ(SchemaErrors(folder_.File("tv1/" + name)), "");
  EXPECT_EQ(OfficialPositionName('0', 0), "Medical Advisor");
  // An unknown position gives an empty name.
  EXPECT_EQ(OfficialPositionName('z', 0), "");
}

}  // namespace
}  // namespace skx::feeds
