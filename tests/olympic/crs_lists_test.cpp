// The CRS person and team lists written from a small person table: athletes
// with their entries, officials with their club, couples and teams.
#include <gtest/gtest.h>

#include <string>

#include "core/block/competition_block.h"
#include "platform/os/paths.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "olympic/crs_messages.h"
#include "olympic/result_frame.h"
#include "olympic_fixture.h"
#include "platform/os/ini.h"
#include "shared/codes/crs_codes.h"
#include "support/log_capture.h"
#include "support/scenario/open_scenario.h"

namespace skx::olympic {
namespace {

// Runs the CRS list messages X01, X02 and X30 over the tables of one small scenario and compares
// the written XML with exact text. The fixture opens the scenario and selects event 1 at event
// level, and a test then distributes a message. Distribution checks the announced line and the
// schema before it hands the file back, so the tests compare only content, either as a whole tree
// or cut down to identifiers and indicators. The last test calls the writer directly, because
// there no line may be announced.
class CrsListsFiles : public ResultFileTest {
 protected:
  // The base fixture comes first because the scenario is opened in the folder it provides. If the
  // scenario does not open, the fatal assertion keeps the test body from running, but TearDown
  // still runs.
  void SetUp() override {
    ResultFileTest::SetUp();
    ASSERT_EQ(support::OpenScenarioFolder(folder_, "crs-messages"), "");
    // No segment is loaded in these tests, so the selection is set by hand. The entries listed
    // under an athlete are those of this event.
    block::Live->LoadedEventId = 1;
    block::Live->SelectionLevel = 'E';
  }
  // Undoes SetUp in reverse: the scenario is closed while the base fixture's folder still stands.
  void TearDown() override {
    support::CloseScenarioFolder();
    ResultFileTest::TearDown();
  }
  // Distributes the message and gives its file.
  std::string Distribute(const char* code, const char* messageType = "") {
    // The type is copied in even when it is empty, so the row carries exactly what the caller
    // asked for. An empty type asks for the full list, and the indicator then comes from the INI
    // setting.
    store::OouRecord row = Row(code);
    CopyText(row.OOU_MGTYPE, messageType);
    const std::string file = DistributedFile(row);
    // Only the start of the line is compared, because the version after it rises with each
    // distribution of the same message and one test may distribute it several times. If nothing
    // was announced, at(0) throws and the test fails here.
    EXPECT_EQ(lines_.at(0).rfind(std::string("1;FS0000000_") + code + ".CRS;CRS;", 0), 0u);
    EXPECT_EQ(CrsSchemaProblem(file), "") << file;
    return file;
  }
  // The value goes into the INI file, so it applies to the next message distributed. The assertion
  // leaves only this helper when it fails, not the test that called it.
  void SetAllType(const char* key, const char* value) {
    ASSERT_TRUE(os::IniWriteString(IniFilePath, "CRSMessages", key, value));
  }
};

// "ID:indicator " for each listed element of the tree.
std::string Listed(const std::string& file, const char* element, const char* idAttribute) {
  std::string out;
  const std::string tree = XmlTree(file);
  // The space and the attribute name after the element keep the root out: OVRCRS_Athlete_List is
  // also the beginning of OVRCRS_Athlete_Lists.
  const std::string start = std::string("  ") + element + " " + idAttribute + "=\"";
  for (size_t at = tree.find(start); at != std::string::npos; at = tree.find(start, at + 1)) {
    const size_t id = at + start.size();
    std::string entry = tree.substr(id, tree.find('"', id) - id);
    const size_t mod = tree.find("Modification_Indicator=\"", id);
    // The indicator must stand on the element's own line. Without this bound, an element that has
    // none would take the indicator of the next one.
    if (mod != std::string::npos && mod < tree.find('\n', id)) {
      // 24 is the length of the searched text, Modification_Indicator with its equals sign and
      // opening quote. A line with number 1001 and indicator N gives "1001:N ", and an empty
      // indicator gives "1001: ".
      const size_t value = mod + 24;
      entry += ":" + tree.substr(value, tree.find('"', value) - value);
    }
    out += entry + " ";
  }
  return out;
}

// With no message type everybody is listed, and the first character of the setting is the
// indicator: "Ux" gives U, an empty setting gives an empty indicator, and a missing one gives N. A
// message type instead selects the persons and is their indicator, whatever the setting says: with
// setting U and type N, only 1001 and 1004 come out, both as N. Athlete 1003 is selected by none
// of the types N, U and D.
TEST_F(CrsListsFiles, AthletesAndOfficialsByModificationType) {
  struct Case {
    const char* code;
    const char* allTypeKey;
    const char* allType;  // null: the setting is missing
    const char* messageType;
    const char* listed;
  };
  // The order counts. A null writes nothing to the INI file, so the row for the missing setting
  // has to come before the first row of the same message that stores a value.
  const Case cases[] = {
      {"X01", "X01AllMsgType", nullptr, "", "1001:N 1002:N 1003:N 1004:N "},
      {"X01", "X01AllMsgType", "U", "", "1001:U 1002:U 1003:U 1004:U "},
      {"X01", "X01AllMsgType", "", "", "1001: 1002: 1003: 1004: "},
      {"X01", "X01AllMsgType", "U", "N", "1001:N 1004:N "},
      {"X01", "X01AllMsgType", nullptr, "U", "1002:U "},
      {"X01", "X01AllMsgType", nullptr, "D", ""},
      {"X02", "X02AllMsgType", nullptr, "", "2001:N 2002:N "},
      {"X02", "X02AllMsgType", "Ux", "", "2001:U 2002:U "},
      {"X02", "X02AllMsgType", nullptr, "U", "2002:U "},
      {"X02", "X02AllMsgType", nullptr, "n", ""},
  };
  for (const Case& c : cases) {
    if (c.allType != nullptr) SetAllType(c.allTypeKey, c.allType);
    // The third character of the code tells the two messages apart: '1' in X01 means athletes,
    // otherwise officials are searched for.
    const std::string element = c.code[2] == '1' ? "OVRCRS_Athlete_List" : "OVRCRS_Official";
    const std::string file = Distribute(c.code, c.messageType);
    EXPECT_EQ(Listed(file, element.c_str(), "Registration_Number"), c.listed)
        << c.code << " " << c.messageType << " " << (c.allType ? c.allType : "(none)");
    // Puts N back so that a value such as U does not carry over into the next row. The key stays
    // in the file, so later rows with null find N there.
    if (c.allType != nullptr) SetAllType(c.allTypeKey, "N");
  }
  // A type that selects nobody still saves the root and announces the file.
  EXPECT_EQ(XmlTree(Distribute("X01", "D")), "OVRCRS_Athlete_Lists\n");
}

TEST_F(CrsListsFiles, AthleteTreeWithEntriesOfTheLoadedEvent) {
  // No type and no setting, hence all four athletes with indicator N. The whole tree is compared,
  // so the order of persons and attributes is fixed too, as are attributes written empty rather
  // than left out. Family_Name is in capitals while WNPA_Family_Name keeps its own spelling, and
  // both partners of the pair get event 020 under gender X, not under their own W or M.
  const std::string tree = XmlTree(Distribute("X01"));
  EXPECT_EQ(tree,
            "OVRCRS_Athlete_Lists\n"
            // Entries: men's singles, and the ladies' team competition (X 400); the
            // entry of the other event is not listed.
            "  OVRCRS_Athlete_List Registration_Number=\"1001\" Modification_Indicator=\"N\" "
            "Family_Name=\"HANSEN\" Given_Name=\"Per\" DOB=\"20000101\" WNPA_Given_Name=\"Per\" "
            "WNPA_Family_Name=\"Hansen\" TV_Short_Name=\"HANSEN\" TV_Long_Name=\"Per Hansen\" "
            "Initial_Name=\"P. HANSEN\" Reporting_Name=\"HANSEN Per\" Gender_ID=\"M\" "
            "City_Of_Birth=\"Bergen\" Country_Of_Birth=\"NOR\" City_Of_Residence=\"Oslo\" "
            "Country_Of_Residence=\"NOR\" Height=\"175\" Nationality=\"NOR\" "
            "Organization_ID=\"NOR\" Registration_Status=\"ACTIVE\"\n"
            "    Athlete_Discipline Discipline_ID=\"FS\" IF_Number=\"FED1001\"\n"
            "      Athlete_Event Gender=\"M\" Event=\"010\"\n"
            "      Athlete_Event Gender=\"X\" Event=\"400\"\n"
            // Cancelled: no events; a height of three characters is left out.
            "  OVRCRS_Athlete_List Registration_Number=\"1002\" Modification_Indicator=\"N\" "
            "Family_Name=\"BERG\" Given_Name=\"Ida\" DOB=\"20010202\" WNPA_Given_Name=\"\" "
            "WNPA_Family_Name=\"\" TV_Short_Name=\"\" TV_Long_Name=\"\" Initial_Name=\"\" "
            "Reporting_Name=\"\" Gender_ID=\"W\" City_Of_Birth=\"\" Country_Of_Birth=\"\" "
            "City_Of_Residence=\"\" Country_Of_Residence=\"\" Height=\"\" Nationality=\"NOR\" "
            "Organization_ID=\"NOR\" Registration_Status=\"CANCEL\"\n"
            "    Athlete_Discipline Discipline_ID=\"FS\" IF_Number=\"\"\n"
            // The two partners of the pair entered as a couple; 95 cm is not written.
            "  OVRCRS_Athlete_List Registration_Number=\"1003\" Modification_Indicator=\"N\" "
            "Family_Name=\"LIND\" Given_Name=\"Eva\" DOB=\"\" WNPA_Given_Name=\"\" "
            "WNPA_Family_Name=\"\" TV_Short_Name=\"\" TV_Long_Name=\"\" Initial_Name=\"\" "
            "Reporting_Name=\"\" Gender_ID=\"W\" City_Of_Birth=\"\" Country_Of_Birth=\"\" "
            "City_Of_Residence=\"\" Country_Of_Residence=\"\" Height=\"\" Nationality=\"SWE\" "
            "Organization_ID=\"\" Registration_Status=\"RENOAC\"\n"
            "    Athlete_Discipline Discipline_ID=\"FS\" IF_Number=\"\"\n"
            "      Athlete_Event Gender=\"X\" Event=\"020\"\n"
            "  OVRCRS_Athlete_List Registration_Number=\"1004\" Modification_Indicator=\"N\" "
            "Family_Name=\"LUND\" Given_Name=\"Ole\" DOB=\"\" WNPA_Given_Name=\"\" "
            "WNPA_Family_Name=\"\" TV_Short_Name=\"\" TV_Long_Name=\"\" Initial_Name=\"\" "
            "Reporting_Name=\"\" Gender_ID=\"M\" City_Of_Birth=\"\" Country_Of_Birth=\"\" "
            "City_Of_Residence=\"\" Country_Of_Residence=\"\" Height=\"\" Nationality=\"SWE\" "
            "Organization_ID=\"\" Registration_Status=\"ABTOAC\"\n"
            "    Athlete_Discipline Discipline_ID=\"FS\" IF_Number=\"\"\n"
            "      Athlete_Event Gender=\"X\" Event=\"020\"\n");
}

TEST_F(CrsListsFiles, OfficialsWithClubAndDefaults) {
  // Unlike the athletes, officials keep their family name as entered, "Berg" and not "BERG". A
  // missing birth date is written as 19010101, where an athlete's stays empty.
  EXPECT_EQ(XmlTree(Distribute("X02")),
            "OVRCRS_Officials\n"
            // No birth date, no main function; the club row gives the club fields.
            "  OVRCRS_Official Registration_Number=\"2001\" Modification_Indicator=\"N\" "
            "Family_Name=\"Berg\" Given_Name=\"Kari\" DOB=\"19010101\" WNPA_Given_Name=\"\" "
            "WNPA_Family_Name=\"\" TV_Short_Name=\"\" TV_Long_Name=\"\" Initial_Name=\"\" "
            "Reporting_Name=\"\" Gender_ID=\"W\" City_Of_Birth=\"\" Country_Of_Birth=\"\" "
            "City_Of_Residence=\"\" Country_Of_Residence=\"\" Main_Category_ID=\"JU\" "
            "Main_Function_ID=\"J02\" IF_Code=\"IF40\" Nationality=\"\" "
            "Club_Name=\"Oslo Skating Club\" Club_City=\"Oslo\" Club_Country=\"NOR\" "
            "Competition_Official=\"Y\" Organization_ID=\"QEV\" Registration_Status=\"ACTIVE\"\n"
            "    Optional_Function Function_ID=\"REF\"\n"
            // Club id 0: three empty club fields; nationality stays empty.
            "  OVRCRS_Official Registration_Number=\"2002\" Modification_Indicator=\"N\" "
            "Family_Name=\"Dahl\" Given_Name=\"Jon\" DOB=\"19700505\" WNPA_Given_Name=\"\" "
            "WNPA_Family_Name=\"\" TV_Short_Name=\"\" TV_Long_Name=\"\" Initial_Name=\"\" "
            "Reporting_Name=\"\" Gender_ID=\"M\" City_Of_Birth=\"\" Country_Of_Birth=\"\" "
            "City_Of_Residence=\"\" Country_Of_Residence=\"\" Main_Category_ID=\"\" "
            "Main_Function_ID=\"J01\" IF_Code=\"\" Nationality=\"\" Club_Name=\"\" "
            "Club_City=\"\" Club_Country=\"\" Competition_Official=\"N\" "
            "Organization_ID=\"QEV\" Registration_Status=\"DUB\"\n");
}

TEST_F(CrsListsFiles, CouplesAndTeams) {
  EXPECT_EQ(XmlTree(Distribute("X30")),
            "OVRCRS_Team_Lists\n"
            // The event from the couple's first season-best row.
            "  OVRCRS_Team_List Team_ID=\"C30\" Discipline_ID=\"FS\" Gender=\"X\" Event=\"020\" "
            "NOC=\"SWE\" Team_Number=\"7\" Team_Name=\"LIND / LUND\" Delete=\"N\"\n"
            "    Athlete_List ID=\"1003\"\n"
            "    Athlete_List ID=\"1004\"\n"
            // No season-best row, and the second partner is missing.
            "  OVRCRS_Team_List Team_ID=\"C31\" Discipline_ID=\"FS\" Gender=\"X\" Event=\"???\" "
            "NOC=\"SWE\" Team_Number=\"\" Team_Name=\"LIND / ?\" Delete=\"N\"\n"
            "    Athlete_List ID=\"1003\"\n"
            "  OVRCRS_Team_List Team_ID=\"T32\" Discipline_ID=\"FS\" Gender=\"X\" Event=\"400\" "
            "NOC=\"NOR\" Team_Number=\"T1\" Team_Name=\"Team Norway\" Delete=\"Y\"\n");
  EXPECT_EQ(GetBestCategoryType(30), 'P');
  EXPECT_EQ(GetBestCategoryType(31), ' ');
}

// A file that could not be written is not announced.
TEST_F(CrsListsFiles, MissingFolderIsLoggedAndNothingAnnounced) {
  // The capture has to exist before the message is written, or the logged line would be missed.
  support::LogCapture log;
  // rmdir removes only an empty folder, so nothing may be distributed in this test before this
  // step.
  ASSERT_EQ(::rmdir(os::NativePath(results_ + "/CRS").c_str()), 0);
  // Drops lines announced earlier, so that the check for an empty list speaks for this one call.
  lines_.clear();
  // The result is 0 although no file was written, so a caller cannot tell this failure from the
  // return value. It shows only in the log and in the missing announcement.
  EXPECT_EQ(WriteResultXmlMessage(Row("X30"), 2), 0);
  EXPECT_FALSE(Exists("results/CRS/FS0000000_X30.CRS"));
  EXPECT_TRUE(lines_.empty());
  EXPECT_NE(log.Text().find("The following Path does not exist: " + results_ + "/CRS"),
            std::string::npos)
      << log.Text();
}

}  // namespace
}  // namespace skx::olympic
