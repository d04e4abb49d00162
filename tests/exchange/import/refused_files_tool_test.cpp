// exchange-tool's imports refusing a file whole, as an operator running the
// tool sees it: a text holding a control character, a file holding nothing
// the import reads. The data folder stays byte for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "import_tool_folder.h"

namespace skx::exchange {
namespace {

using RefusedFilesTool = ImportToolFolder;

// Every door reads its texts through the same reader: each refuses the file
// naming the cell and the character as the table loader does, and the same
// file with a letter in the character's place is imported.
TEST_F(RefusedFilesTool, ATextHoldingAControlCharacterRefusesTheWholeFile) {
  struct Case {
    const char* command;  // the file is named text.xml
    const char* file;     // @ stands for the character
    const char* character;
    const char* refusal;
  } cases[] = {
      {"import",
       "<QEVSkorix><Athlete_List>\n"
       "<Person PCT_ID=\"31\" PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" PCT_CNAME=\"Eve CEDAR\"/>\n"
       "<Person PCT_ID=\"32\" PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" PCT_GNAME=\"Anna@Line\" "
       "PCT_FNAME=\"Muster\"/>\n</Athlete_List></QEVSkorix>",
       "&#10;",
       "line 3, element Person, table PCT: PCT_GNAME holds the control character U+000A at its "
       "character 5"},
      // A letter of two UTF-8 bytes counts as one character.
      {"import",
       "<QEVSkorix><Nation_List><Nation NAT_QEV=\"CAN\" NAT_NAME=\"Canad\xC3\xA1@\"/>"
       "</Nation_List></QEVSkorix>",
       "&#9;",
       "line 1, element Nation, table NAT: NAT_NAME holds the control character U+0009 at its "
       "character 7"},
      {"import",
       "<Skating_Archive>\n<Event Name=\"Cup\">\n<Category Name=\"Men\"><Person_List>\n"
       "<Person ID=\"123\" Function=\"CMP\" Complete_Name=\"John@SMITH\" Given_Name=\"John\" "
       "Family_Name=\"Smith\" Gender=\"M\" Nation_Abbreviation=\"CAN\"/>\n"
       "</Person_List></Category></Event></Skating_Archive>",
       "&#13;",
       "line 4, element Person, table PCT: PCT_CNAME holds the control character U+000D at its "
       "character 5"},
      {"import-odf competitors",
       "<OdfBody DocumentType=\"DT_PARTIC\" CompetitionCode=\"OWG2026\">\n<Competition>\n"
       "<Participant Code=\"1000101\" Status=\"ACTIVE\" GivenName=\"Per\" FamilyName=\"Hansen\" "
       "Gender=\"M\" Organisation=\"NOR\" Nationality=\"NOR\" PlaceofResidence=\"Os@lo\" "
       "MainFunctionId=\"AA01\"/>\n</Competition>\n</OdfBody>",
       "&#x7F;",
       "line 3, element Participant, table PCT: PCT_RESCIT holds the control character U+007F at "
       "its character 3"},
      // A text the import reads otherwise than into one field (the
      // document name joins two) is named by its element and attribute.
      {"import-odf competitors",
       "<OdfBody DocumentType=\"DT_PARTIC\" CompetitionCode=\"OWG2026\">\n<Competition>\n"
       "<Participant Code=\"1000101\" Status=\"ACTIVE\" GivenName=\"Per\" FamilyName=\"Hansen\" "
       "DocumentGivenName=\"Per@Olav\" DocumentFamilyName=\"Hansen\" Gender=\"M\" "
       "Organisation=\"NOR\" Nationality=\"NOR\" MainFunctionId=\"AA01\"/>\n</Competition>\n"
       "</OdfBody>",
       "&#10;",
       "line 3, element Participant: DocumentGivenName holds the control character U+000A at its "
       "character 4"},
      {"import-crs",
       "<Message><OVRCRS_Athlete_Lists>\n<OVRCRS_Athlete_List Organization_ID=\"NOR\" "
       "Family_Name=\"Hansen\" Given_Name=\"Per\" Registration_Number=\"777\" "
       "City_Of_Residence=\"Os@lo\"/>\n</OVRCRS_Athlete_Lists></Message>",
       "&#x85;",
       "line 2, element OVRCRS_Athlete_List, table PCT: PCT_RESCIT holds the control character "
       "U+0085 at its character 3"},
      // Characters no XML holds, given by number, are named alike and not
      // in the parser's words.
      {"import",
       "<QEVSkorix><Athlete_List>\n"
       "<Person PCT_ID=\"31\" PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" PCT_CNAME=\"Eve CEDAR\"/>\n"
       "<Person PCT_ID=\"32\" PCT_TYPE=\"PER\" PCT_AFUNCT=\"CMP\" PCT_GNAME=\"Anna@Line\" "
       "PCT_FNAME=\"Muster\"/>\n</Athlete_List></QEVSkorix>",
       "&#1;",
       "line 3, element Person, table PCT: PCT_GNAME holds the control character U+0001 at its "
       "character 5"},
      {"import",
       "<Skating_Archive>\n<Event Name=\"Cup\">\n<Category Name=\"Men\"><Person_List>\n"
       "<Person ID=\"123\" Function=\"CMP\" Complete_Name=\"John@SMITH\" Given_Name=\"John\" "
       "Family_Name=\"Smith\" Gender=\"M\" Nation_Abbreviation=\"CAN\"/>\n"
       "</Person_List></Category></Event></Skating_Archive>",
       "&#0;",
       "line 4, element Person, table PCT: PCT_CNAME holds the control character U+0000 at its "
       "character 5"},
      {"import-crs",
       "<Message><OVRCRS_Athlete_Lists>\n<OVRCRS_Athlete_List Organization_ID=\"NOR\" "
       "Family_Name=\"Hansen\" Given_Name=\"Per\" Registration_Number=\"777\" "
       "City_Of_Residence=\"Os@lo\"/>\n</OVRCRS_Athlete_Lists></Message>",
       "&#xFFFE;",
       "line 2, element OVRCRS_Athlete_List, table PCT: PCT_RESCIT holds the non-character "
       "U+FFFE at its character 3"},
      {"import-odf competitors",
       "<OdfBody DocumentType=\"DT_PARTIC\" CompetitionCode=\"OWG2026\">\n<Competition>\n"
       "<Participant Code=\"1000101\" Status=\"ACTIVE\" GivenName=\"Per\" FamilyName=\"Hansen\" "
       "DocumentGivenName=\"Per@Olav\" DocumentFamilyName=\"Hansen\" Gender=\"M\" "
       "Organisation=\"NOR\" Nationality=\"NOR\" MainFunctionId=\"AA01\"/>\n</Competition>\n"
       "</OdfBody>",
       "&#xDFFF;",
       "line 3, element Participant: DocumentGivenName holds the surrogate U+DFFF at its "
       "character 4"},
      // One in a text no reader takes refuses the file as well, named by
      // its element and attribute.
      {"import",
       "<QEVSkorix><Nation_List>\n<Nation NAT_QEV=\"CAN\" NAT_NAME=\"Canada\" "
       "Remark=\"n@\"/>\n</Nation_List></QEVSkorix>",
       "&#x1F;",
       "line 2, element Nation: Remark holds the control character U+001F at its character 2"},
  };
  for (const Case& c : cases) {
    FreshData();
    std::string text = c.file;
    const size_t at = text.find('@');
    folder_.Write("text.xml", text.replace(at, 1, c.character));
    const auto before = Data();
    const support::CommandOutput refused = Tool(std::string(c.command) + " text.xml");
    EXPECT_EQ(refused.status, 2) << c.refusal << "\n" << refused.out;
    // The tool writes UTF-8: the file as the file system names it.
    EXPECT_NE(refused.out.find("The file " + folder_.Native("text.xml") + " cannot be imported:\n" +
                               c.refusal + "\nNothing was imported."),
              std::string::npos)
        << refused.out;
    EXPECT_TRUE(Data() == before) << c.refusal;
    EXPECT_FALSE(std::filesystem::exists(folder_.Native("TableUndo.list"))) << c.refusal;

    folder_.Write("text.xml", text.replace(at, std::string(c.character).size(), "x"));
    const support::CommandOutput imported = Tool(std::string(c.command) + " text.xml");
    EXPECT_EQ(imported.status, 0) << c.refusal << "\n" << imported.out;
    EXPECT_FALSE(Data() == before) << c.refusal;
  }
}

// A file holding nothing the import reads imports nothing and says so,
// whatever the door: an empty document of the program's own, an initial
// download without the persons asked for, a message without its lists.
TEST_F(RefusedFilesTool, AFileHoldingNothingTheImportReadsSaysSo) {
  const struct {
    const char* command;
    const char* file;
  } cases[] = {
      {"import", "<nothing><Person PCT_CNAME=\"Eve CEDAR\"/></nothing>"},
      {"import", "<QEVSkorix/>"},
      {"import-odf competitors", "<OdfBody DocumentType=\"DT_PARTIC\"><Competition/></OdfBody>"},
      {"import-odf competitors", "<OdfBody DocumentType=\"DT_PARTIC\"/>"},
      // Only an official, and a file of another kind than asked for.
      {"import-odf competitors",
       "<OdfBody DocumentType=\"DT_PARTIC\"><Competition><Participant Code=\"2000201\" "
       "GivenName=\"Ivo\" FamilyName=\"Sala\" MainFunctionId=\"JU\"/></Competition></OdfBody>"},
      {"import-odf teams",
       "<OdfBody DocumentType=\"DT_PARTIC\"><Competition><Team Code=\"T1\" Name=\"Team\"/>"
       "</Competition></OdfBody>"},
      {"import-crs", "<Message/>"},
      {"import-crs", "<Message><OVRCRS_Athlete_Lists/><OVRCRS_Officials/></Message>"},
  };
  std::filesystem::create_directory(folder_.Native("andr\xE9"));
  const auto before = Data();
  for (const auto& c : cases) {
    folder_.Write("andr\xE9/nothing.xml", c.file);
    const support::CommandOutput run = Tool(std::string(c.command) + " andr\u00E9/nothing.xml");
    EXPECT_EQ(run.status, 2) << c.file << "\n" << run.out;
    EXPECT_NE(run.out.find("The file " + folder_.Native("andr\xE9/nothing.xml") +
                           ": nothing was imported (it holds no element the import reads)."),
              std::string::npos)
        << c.file << "\n"
        << run.out;
    EXPECT_TRUE(Data() == before) << c.file;
  }
}

}  // namespace
}  // namespace skx::exchange
