// The master-data files: nations and judges from the tables, the
// participants of the loaded category; saved into the INF folder and never
// announced.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "olympic/master_data_files.h"
#include "olympic/result_frame.h"
#include "olympic_fixture.h"
#include "platform/os/ini.h"
#include "support/log_capture.h"

namespace skx::olympic {
namespace {

class MasterDataFiles : public ResultFileTest {
 protected:
  void Couple(int row, int32_t first, int32_t second) {
    block::EntryPartners1[row].PCT_ID = first;
    block::EntryPartners1[row].PCT_GENDER = 'F';
    CopyText(block::EntryPartners1[row].PCT_CNAME, "Ann SMITH");
    CopyText(block::EntryPartners1[row].PCT_FNAMEC, "SMITH");
    CopyText(block::EntryPartners1[row].PCT_GNAME, "Ann");
    CopyText(block::EntryPartners1[row].PCT_GNAMEI, "A.");
    block::EntryPartners2[row].PCT_ID = second;
    block::EntryPartners2[row].PCT_GENDER = 'M';
    CopyText(block::EntryPartners2[row].PCT_CNAME, "Bo SM\xd6RE");  // cp1252 O umlaut
  }
};

TEST_F(MasterDataFiles, ParticipantsInStartOrderWithTheirAthletes) {
  block::Live->EntryCount = 2;
  block::LoadedCategory->CAT_TYPE = 'P';
  block::LoadedCategory->CAT_GENDER = 'X';
  block::StartOrder[0].row = 1;
  block::StartOrder[1].row = 0;
  CopyText(block::EntryPersons[0].PCT_CNAME, "SMITH / SMORE");
  CopyText(block::EntryPersons[0].PCT_SPMNAM, "Tango");
  CopyText(block::EntryPersons[0].PCT_COANAM, "Coach One");
  Couple(0, 201, 202);
  WriteResultXmlMessage(Row("PAR"), 2);
  EXPECT_TRUE(lines_.empty());
  const std::string file = Read("results/INF/cat_pairs.xml");
  // Entry 1 starts first; its partner rows are empty (not found at load).
  EXPECT_EQ(
      XmlTree(file),
      "QEVSkorix\n"
      "  Category Codepage=\"0\"\n"
      "    Participant_List\n"
      "      Participant ID=\"101\" Full_Name=\"\" Full_NameU=\"\" Music1=\"\" Music1U=\"\" "
      "Music2=\"\" Music2U=\"\" Coach=\"\" CoachU=\"\"\n"
      "        Athlete_List\n"
      "          Athlete ID=\"0\" Gender=\"\" Full_Name=\"\" Full_NameU=\"\" Family_Name=\"\" "
      "Family_NameU=\"\" Given_Name=\"\" Given_NameU=\"\" Initial=\"\" InitialU=\"\"\n"
      "          Athlete ID=\"0\" Gender=\"\" Full_Name=\"\" Full_NameU=\"\" Family_Name=\"\" "
      "Family_NameU=\"\" Given_Name=\"\" Given_NameU=\"\" Initial=\"\" InitialU=\"\"\n"
      "      Participant ID=\"100\" Full_Name=\"SMITH / SMORE\" Full_NameU=\"\" "
      "Music1=\"Tango\" Music1U=\"\" Music2=\"\" Music2U=\"\" Coach=\"Coach One\" "
      "CoachU=\"\"\n"
      "        Athlete_List\n"
      "          Athlete ID=\"201\" Gender=\"F\" Full_Name=\"Ann SMITH\" Full_NameU=\"\" "
      "Family_Name=\"SMITH\" Family_NameU=\"\" Given_Name=\"Ann\" Given_NameU=\"\" "
      "Initial=\"A.\" InitialU=\"\"\n"
      "          Athlete ID=\"202\" Gender=\"M\" Full_Name=\"Bo SM\xc3\x96RE\" "
      "Full_NameU=\"\" Family_Name=\"\" Family_NameU=\"\" Given_Name=\"\" "
      "Given_NameU=\"\" Initial=\"\" InitialU=\"\"\n")
      << file;
  // No declaration: the file starts with its root.
  EXPECT_EQ(file.rfind("<QEVSkorix>", 0), 0u) << file;
}

TEST_F(MasterDataFiles, FileNameAndAthletesByCategory) {
  const struct {
    char type, gender;
    const char* file;
    size_t athletes;  // per participant
  } cases[] = {
      {'S', 'M', "cat_men.xml", 1},   {'S', 'F', "cat_women.xml", 1},
      {'P', 'M', "cat_men.xml", 2},  // the gender decides first
      {'D', 'X', "cat_dance.xml", 2}, {'P', 'X', "cat_pairs.xml", 2},
      {'T', 'T', "cat.xml", 0},  // synchronized: empty athlete lists
      {'S', 'X', "cat.xml", 1},
  };
  for (const auto& c : cases) {
    block::LoadedCategory->CAT_TYPE = c.type;
    block::LoadedCategory->CAT_GENDER = c.gender;
    ::unlink(os::NativePath(results_ + "/INF/" + c.file).c_str());
    WriteResultXmlMessage(Row("PAR"), 1);
    const std::string tree = XmlTree(Read(std::string("results/INF/") + c.file));
    size_t participants = 0, athletes = 0;
    for (size_t at = tree.find("Participant ID"); at != std::string::npos;
         at = tree.find("Participant ID", at + 1))
      ++participants;
    for (size_t at = tree.find("Athlete ID"); at != std::string::npos;
         at = tree.find("Athlete ID", at + 1))
      ++athletes;
    EXPECT_EQ(participants, 3u) << c.file << tree;
    EXPECT_EQ(athletes, 3 * c.athletes) << c.type << c.gender << tree;
  }
  // No entries: the lists stay empty.
  block::Live->EntryCount = 0;
  block::LoadedCategory->CAT_TYPE = 'S';
  block::LoadedCategory->CAT_GENDER = 'M';
  WriteResultXmlMessage(Row("PAR"), 2);
  EXPECT_EQ(XmlTree(Read("results/INF/cat_men.xml")),
            "QEVSkorix\n  Category Codepage=\"0\"\n    Participant_List\n");
  EXPECT_TRUE(lines_.empty());
  EXPECT_TRUE(opened_.empty());
}

TEST_F(MasterDataFiles, MissingFolderOrTableSavesNothing) {
  support::LogCapture log;
  ::rmdir(os::NativePath(results_ + "/INF").c_str());
  WriteResultXmlMessage(Row("PAR"), 2);
  EXPECT_NE(log.Text().find("The following Path does not exist: " + results_ + "/INF"),
            std::string::npos)
      << log.Text();
  EXPECT_FALSE(Exists("results/INF"));
  ::mkdir(os::NativePath(results_ + "/INF").c_str(), 0755);
  // No tables open: the nations and judges cannot be read.
  EXPECT_EQ(WriteNationsFile(), -1);
  EXPECT_EQ(WriteOfficialsFile(), -1);
  WriteResultXmlMessage(Row("NAT"), 2);
  WriteResultXmlMessage(Row("OFF"), 2);
  EXPECT_FALSE(Exists("results/INF/nat.xml"));
  EXPECT_FALSE(Exists("results/INF/off.xml"));
  EXPECT_TRUE(lines_.empty());
}

// Nations and judges from a data folder's tables.
class MasterDataTables : public ResultFileTest {
 protected:
  void SetUp() override {
    ResultFileTest::SetUp();
    OpenTables({{"NAT",
                 "NAT_ID\tNAT_QEV\tNAT_SORT\tNAT_NAME\tNAT_TV\tNAT_LOGO\n"
                 "7\tSUI\t3\tSwitzerland\tSUI TV\tS\n"
                 "2\tAUT\t1\t\xd6sterreich\t\t\n"},
                {"PCT",
                 "PCT_ID\tPCT_TYPE\tPCT_AFUNCT\tPCT_CNAME\tPCT_REGNUM\n"
                 "30\tPER\tJDG\tJudge Numbered\t1234\n"
                 "12\tCLU\tJDG\tClub Judge\t\n"
                 "20\tPER\tREF\tA Referee\t55\n"
                 "25\tPER\tJDG\tNo Number\t\n"}});
  }
};

TEST_F(MasterDataTables, NationsAndEveryJudgeInIdOrder) {
  WriteResultXmlMessage(Row("NAT"), 2);
  WriteResultXmlMessage(Row("OFF"), 1);
  EXPECT_TRUE(lines_.empty());
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(XmlTree(Read("results/INF/nat.xml")),
            "QEVSkorix\n"
            "  Nation_List Language2=\"0\" Codepage=\"0\"\n"
            "    Nation QEVCode=\"AUT\" Sort=\"1\" Name=\"\xc3\x96sterreich\" TVName=\"\" "
            "TVLogo=\"\" QEVCodeL2=\"\" QEVCodeL2U=\"\"\n"
            "    Nation QEVCode=\"SUI\" Sort=\"3\" Name=\"Switzerland\" TVName=\"SUI TV\" "
            "TVLogo=\"S\" QEVCodeL2=\"\" QEVCodeL2U=\"\"\n");
  // A club's judge and a judge without number are listed; the referee is not.
  EXPECT_EQ(XmlTree(Read("results/INF/off.xml")),
            "QEVSkorix\n"
            "  Category Codepage=\"0\"\n"
            "    Official_List\n"
            "      Official ID=\"12\" Full_Name=\"Club Judge\" Full_NameU=\"\"\n"
            "      Official ID=\"25\" Full_Name=\"No Number\" Full_NameU=\"\"\n"
            "      Official ID=\"30\" Full_Name=\"Judge Numbered\" Full_NameU=\"\"\n");
  EXPECT_EQ(os::IniReadString(IniFilePath, "Version", "FSM010201_NAT", "none"), "none");
}

}  // namespace
}  // namespace skx::olympic
