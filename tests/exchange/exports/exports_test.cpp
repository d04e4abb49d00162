// exchange-tool's exports from the small event: the element trees, the
// attributes the tables' mappers write, and the refusals of the tool.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "exchange/format/exchange_document.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::exchange {
namespace {

namespace fs = std::filesystem;

// Checks exchange-tool from the outside: each test gets its own data folder loaded with the small
// event, runs the tool as a command and reads back the XML it left there. Export ties the steps
// together by running the tool, checking its exit status and opening out.xml into document_. Count
// and Attribute then query that document by path, while Bytes reads the raw file for what paths
// cannot show, such as attribute order. They all see the latest export, so Export has to come
// first, and a second one in the same test replaces the first.
class Exports : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables have to exist before the scenario's rows can be loaded into them. A failed ASSERT
    // here ends the set-up, and GoogleTest then skips the test body.
    ASSERT_EQ(support::RunDataFolderTool(folder_.path(), "create data").status, 0);
    ASSERT_EQ(
        support::LoadTableFiles(folder_.path(), support::FixturePath("scenarios/small-event")),
        std::vector<std::string>{});
  }
  // The arguments are appended unquoted, so "export segment 1" reaches the tool as separate words.
  // Only the folder's path is quoted for the shell.
  support::CommandOutput Tool(const std::string& arguments) {
    return support::RunTool(
        "exchange-tool", "--workdir " + support::ShellPath(folder_.path()) + " data " + arguments);
  }
  // Exports and opens the file; the document is empty when either failed.
  xml::XmlDocument& Export(const std::string& arguments) {
    const support::CommandOutput run = Tool("export " + arguments + " out.xml");
    // EXPECT rather than ASSERT, because the ASSERT macros return without a value and do not
    // compile in a function that returns a reference. The test therefore runs on after a failed
    // export.
    EXPECT_EQ(run.status, 0) << arguments;
    OpenedDocument opened;
    std::string reason;
    EXPECT_TRUE(OpenDocument(document_, folder_.File("out.xml"), opened, reason)) << reason;
    return document_;
  }
  std::string Bytes() const { return folder_.Read("out.xml"); }
  size_t Count(const char* path) { return document_.SelectNodes(path).size(); }
  const char* Attribute(const char* path, const char* name) {
    return xml::XmlAttributeText(document_.SelectSingleNode(path), name, 0);
  }

  support::TempFolder folder_;
  xml::XmlDocument document_;
};

TEST_F(Exports, SegmentCarriesScheduleJudgesParticipantsAndPerformances) {
  Export("segment 1");
  const std::string bytes = Bytes();
  // rfind with start 0 can match only at the very beginning, so this is a prefix test. It also
  // pins the order of the attributes, which a path query would not notice.
  EXPECT_EQ(bytes.rfind("<QEVSkorix><Segment SCP_ID=\"1\" SCP_NAME=\"Qualifying Round\" ", 0), 0u)
      << bytes.substr(0, 200);
  EXPECT_EQ(bytes.find('\n'), std::string::npos);
  EXPECT_STREQ(Attribute("QEVSkorix/Segment", "SCP_NAME"), "Qualifying Round");
  EXPECT_STREQ(Attribute("QEVSkorix/Segment/TimeSchedule", "TIM_BEGTIM"), "10:00:00");
  EXPECT_EQ(Count("QEVSkorix/Segment/Judges_List/Person"), 12u);
  EXPECT_STREQ(Attribute("QEVSkorix/Segment/Judges_List/Person[1]", "PCT_ID"), "17");
  EXPECT_EQ(Count("QEVSkorix/Segment/Participants_List/Participant"), 4u);
  // Without an index the path collects from all participants, so 4 is the total over the whole
  // list.
  EXPECT_EQ(Count("QEVSkorix/Segment/Participants_List/Participant/Person_Couple_Team/Club"), 4u);
  EXPECT_EQ(Count("QEVSkorix/Segment/Participants_List/Participant/PlannedElements"), 4u);
  EXPECT_STREQ(
      Attribute("QEVSkorix/Segment/Participants_List/Participant[2]/Person_Couple_Team/Club",
                "PCT_CNAME"),
      "Finland Skating Club");
  EXPECT_EQ(Count("QEVSkorix/Segment/Performance_List/Performance"), 4u);
  // Children in document order: the performances come last.
  EXPECT_STREQ(xml::XmlNodeName(document_.SelectSingleNode("QEVSkorix/Segment/*[last()]")),
               "Performance_List");
}

TEST_F(Exports, CategoryAndEventNestTheirSegments) {
  Export("category 1");
  EXPECT_EQ(Count("QEVSkorix/Category/Segments_List/Segment"), 3u);
  // Three segments but a single Participants_List, which the next line places in the first
  // segment: the other two are written without the element rather than with an empty one.
  EXPECT_EQ(Count("QEVSkorix/Category/Segments_List/Segment/Participants_List"), 1u);
  EXPECT_EQ(Count("QEVSkorix/Category/Segments_List/Segment[1]/Participants_List"), 1u);
  EXPECT_STREQ(Attribute("QEVSkorix/Category/Segments_List/Segment[3]", "SCP_ID"), "3");

  Export("event 1");
  EXPECT_STREQ(Attribute("QEVSkorix/Event", "EVT_NAME"), "Small Trophy 2026");
  EXPECT_EQ(Count("QEVSkorix/Event/Categories_List/Category"), 2u);
  EXPECT_STREQ(Attribute("QEVSkorix/Event/Categories_List/Category[2]", "CAT_NAME"),
               "Junior Women");
  // The total over both categories; category 1 alone gave 3 above.
  EXPECT_EQ(Count("QEVSkorix/Event/Categories_List/Category/Segments_List/Segment"), 6u);
}

TEST_F(Exports, MasterDataListsHoldTheirKindOnly) {
  struct Case {
    const char* kind;
    const char* path;
    size_t count;
  };
  // Kinds with a count of 0 still run through Export, so the tool must end with 0 and leave a
  // document that opens even when there is nothing to list.
  const Case cases[] = {
      {"athletes", "QEVSkorix/Athlete_List/Person", 8},
      {"officials", "QEVSkorix/Official_List/Person", 12},
      {"clubs", "QEVSkorix/Club_List/Person", 8},
      {"couples", "QEVSkorix/Couple_List/Person", 0},
      {"teams", "QEVSkorix/Team_List/Person", 0},
      {"nations", "QEVSkorix/Nation_List/Nation", 12},
      {"elements", "QEVSkorix/Element_List/Element", 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Export(c.kind);
    EXPECT_EQ(Count(c.path), c.count);
  }
  // An athlete's club comes in a Club_List of its own.
  Export("athletes");
  EXPECT_EQ(Count("QEVSkorix/Athlete_List/Person/Club_List/Person"), 8u);
  EXPECT_STREQ(Attribute("QEVSkorix/Athlete_List/Person[1]/Club_List/Person", "PCT_ID"), "1");

  Export("elements");
  EXPECT_EQ(Bytes().rfind("<QEVSkorix><Element_List><Element ELM_ID=\"1\" ", 0), 0u);
  // Compared as text, so the sign, the leading zero and the two decimals count as well as the
  // value.
  EXPECT_STREQ(Attribute("QEVSkorix/Element_List/Element[1]", "ELM_VAL8"), "-0.55");
  // Features follow the elements also when there are none.
  EXPECT_NE(Bytes().find("</Element_List><Features_List/></QEVSkorix>"), std::string::npos);

  Export("rules");
  // The whole file is compared: a list without entries is written as one self-closing element.
  EXPECT_EQ(Bytes(), "<QEVSkorix><Verification_Group_List/></QEVSkorix>");
}

TEST_F(Exports, ArchiveListsEntriesAndResultsOfEverySegment) {
  Export("archive 1");
  EXPECT_STREQ(Attribute("Skating_Archive/Event", "Name"), "Small Trophy 2026");
  EXPECT_STREQ(Attribute("Skating_Archive/Event", "Place"), "Graz");
  // The event has two categories, as its own export shows, but this document holds just one of
  // them.
  EXPECT_EQ(Count("Skating_Archive/Event/Category_List/Category"), 1u);
  EXPECT_STREQ(Attribute("Skating_Archive/Event/Category_List/Category", "Name"), "Senior Men");
  // The leading // matches at any depth, so these counts do not depend on where the lists are
  // nested.
  EXPECT_EQ(Count("//Participant_List/Participant"), 4u);
  EXPECT_EQ(Count("//Participant_List/Participant/Athlete_List/Athlete"), 4u);
  EXPECT_STREQ(Attribute("//Participant_List/Participant[1]/Athlete_List/Athlete", "Gender"), "M");
  EXPECT_EQ(Count("//Category_Result_List/Performance"), 4u);
  EXPECT_EQ(Count("//Segment_List/Segment"), 3u);
  EXPECT_STREQ(Attribute("//Segment_List/Segment[1]", "ShortName"), "QF");
  EXPECT_STREQ(Attribute("//Segment_List/Segment[1]", "Date"), "20260212");
  const char* score =
      Attribute("//Segment_List/Segment[1]/Segment_Result_List/Performance[1]", "Score");
  // Only a decimal point is required, so the test does not depend on the exact score; the message
  // prints the text found.
  EXPECT_NE(std::string(score).find('.'), std::string::npos) << score;
}

TEST_F(Exports, ToolRefusesUnknownKindsMissingRowsAndUnwritableFiles) {
  // In order: no kind, an unknown kind, a missing id, an id for a kind that takes none, an id that
  // is no number, four ids without a row, a folder that does not exist and an unknown command.
  const char* refused[] = {"export",
                           "export planets out.xml",
                           "export segment out.xml",
                           "export nations 1 out.xml",
                           "export segment x out.xml",
                           "export segment 99 out.xml",
                           "export archive 77 out.xml",
                           "export event 5 out.xml",
                           "export setup 1 99 out.xml",
                           "export nations no/such/folder/out.xml",
                           "frobnicate"};
  for (const char* arguments : refused) {
    SCOPED_TRACE(arguments);
    // Exactly 2 is expected, not just any failure, so a run that ends with another status does not
    // pass as a refusal.
    EXPECT_EQ(Tool(arguments).status, 2);
  }
  // Checked once after the loop: the folder is new for this test, so an out.xml here could only
  // come from one of the refused calls.
  EXPECT_FALSE(fs::exists(folder_.Native("out.xml")));
}

}  // namespace
}  // namespace skx::exchange
