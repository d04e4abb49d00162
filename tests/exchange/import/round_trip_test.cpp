// Exports read back: a kind exported from a folder whose ids run 1..n,
// imported into an empty folder and exported again gives the same bytes,
// characters above 127 included.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::exchange {
namespace {

using support::ShellPath;
using support::ShellQuoted;

struct Kind {
  const char* kind;
  const char* tables;  // a folder of tests/fixtures/scenarios or of the import fixtures
  bool scenario;
};

int ExchangeTool(const support::TempFolder& folder, const std::string& arguments) {
  return support::RunTool("exchange-tool", "--workdir " + ShellPath(folder.path()) +
                                               " --set General.CalculateSov=0 data " + arguments)
      .status;
}

std::string ScenarioTables(const char* scenario) {
  return support::FixturePath(std::string("scenarios/") + scenario);
}

// New data folders; the first also gets the tables of `tables`.
void MakeFolders(std::initializer_list<const support::TempFolder*> folders,
                 const std::string& tables, const std::string& label) {
  for (const support::TempFolder* folder : folders)
    ASSERT_EQ(support::RunDataFolderTool(folder->path(), "create data").status, 0) << label;
  ASSERT_EQ(support::LoadTableFiles((*folders.begin())->path(), tables), std::vector<std::string>{})
      << label;
}

// The text with everything inside each element of the name left out.
std::string WithEmptied(std::string text, const std::string& name) {
  const std::string open = "<" + name + ">";
  const std::string close = "</" + name + ">";
  for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at + 1)) {
    const size_t end = text.find(close, at);
    if (end == std::string::npos) break;
    text.erase(at + open.size(), end - at - open.size());
  }
  return text;
}

TEST(RoundTrip, ExportImportExportGivesTheSameBytes) {
  const Kind kinds[] = {
      {"nations", "small-event", true},          {"clubs", "roundtrip/clubs", false},
      {"athletes", "roundtrip/athletes", false}, {"officials", "roundtrip/officials", false},
      {"couples", "roundtrip/couples", false},   {"teams", "roundtrip/teams", false},
      {"rules", "roundtrip/rules", false},       {"elements", "small-event", true},
  };
  for (const Kind& k : kinds) {
    support::TempFolder source;
    support::TempFolder target;
    const std::string tables =
        k.scenario ? ScenarioTables(k.tables)
                   : support::SourcePath(std::string("tests/exchange/fixtures/import/") + k.tables);
    ASSERT_NO_FATAL_FAILURE(MakeFolders({&source, &target}, tables, k.kind));
    EXPECT_EQ(ExchangeTool(source, std::string("export ") + k.kind + " first.xml"), 0) << k.kind;
    EXPECT_EQ(ExchangeTool(target, "import " + ShellPath(source.File("first.xml"))), 0) << k.kind;
    EXPECT_EQ(ExchangeTool(target, std::string("export ") + k.kind + " second.xml"), 0) << k.kind;
    const std::string first = support::ReadFileBytes(source.File("first.xml"));
    EXPECT_GT(first.size(), 40u) << k.kind;
    EXPECT_EQ(support::ReadFileBytes(target.File("second.xml")), first) << k.kind;
  }
}

// An event read into an empty folder: the skaters, teams and their entries
// name the clubs stored with them, not the rows that hold the file's ids
// here (the judges, who come first).
TEST(RoundTrip, AnEventsEntriesKeepTheirClubsInANewFolder) {
  struct Case {
    const char* scenario;
    std::vector<std::string> clubs;
  };
  const Case cases[] = {
      {"small-event",
       {"Austria Skating Club", "Finland Skating Club", "Germany Skating Club",
        "Switzerland Skating Club"}},
      {"synchro-event", {"Finland Synchro Club", "Canada Synchro Club"}},
  };
  for (const Case& c : cases) {
    support::TempFolder source;
    support::TempFolder target;
    ASSERT_NO_FATAL_FAILURE(
        MakeFolders({&source, &target}, ScenarioTables(c.scenario), c.scenario));
    ASSERT_EQ(ExchangeTool(source, "export event 1 event.xml"), 0) << c.scenario;
    ASSERT_EQ(ExchangeTool(target, "import " + ShellPath(source.File("event.xml"))), 0);
    ASSERT_EQ(ExchangeTool(target, "export event 1 again.xml"), 0) << c.scenario;
    const std::string again = support::ReadFileBytes(target.File("again.xml"));
    for (const std::string& club : c.clubs)
      EXPECT_NE(again.find("PCT_TYPE=\"CLU\" PCT_STAT=\"A\" PCT_CNAME=\"" + club),
                std::string::npos)
          << club;
    // Every club nested in the file is a club.
    const std::string clubType = "PCT_TYPE=\"CLU\"";
    for (size_t at = again.find("<Club "); at != std::string::npos;
         at = again.find("<Club ", at + 1))
      EXPECT_EQ(again.compare(again.find("PCT_TYPE=", at), clubType.size(), clubType), 0)
          << c.scenario << ": " << again.substr(at, 120);
  }
}

// An event file read into a folder that the import made (its ids run in the
// order the import creates rows) comes back byte for byte. The scenario
// folders number their persons in another order, and an import derives a
// category's last segment, its entries' places in the later segments and a
// segment's element fingerprint, so their own first export is not yet the
// fixed point.
TEST(RoundTrip, EventsComeBackFromAFolderTheImportMade) {
  struct Case {
    const char* scenario;
    const char* kind;
  };
  const Case cases[] = {{"small-event", "event 1"},
                        {"synchro-event", "event 1"},
                        {"team-event", "event 1"},
                        {"ice-dance-event", "event 1"}};
  for (const Case& c : cases) {
    const std::string kind = c.kind;
    support::TempFolder source;
    support::TempFolder made;
    support::TempFolder again;
    ASSERT_NO_FATAL_FAILURE(
        MakeFolders({&source, &made, &again}, ScenarioTables(c.scenario), c.scenario));
    ASSERT_EQ(ExchangeTool(source, "export " + kind + " scenario.xml"), 0) << c.scenario;
    ASSERT_EQ(ExchangeTool(made, "import " + ShellPath(source.File("scenario.xml"))), 0);
    ASSERT_EQ(ExchangeTool(made, "export " + kind + " first.xml"), 0) << c.scenario;
    ASSERT_EQ(ExchangeTool(again, "import " + ShellPath(made.File("first.xml"))), 0);
    ASSERT_EQ(ExchangeTool(again, "export " + kind + " second.xml"), 0) << c.scenario;
    const std::string first = support::ReadFileBytes(made.File("first.xml"));
    EXPECT_GT(first.size(), 1000u) << c.scenario << " " << kind;
    EXPECT_EQ(support::ReadFileBytes(again.File("second.xml")), first) << c.scenario << " " << kind;
  }
}

// A category file needs its event, a segment file its event and category,
// in the folder it is read into: each folder gets them first from the
// scenario's event file with its categories' contents (for a category file)
// or its segments' contents (for a segment file) left out, and the import
// then creates everything the file holds under them. The file the import
// made comes back byte for byte, as with events.
TEST(RoundTrip, CategoriesAndSegmentsComeBackIntoTheEventTheImportMade) {
  struct Case {
    const char* scenario;
    const char* kind;
    int sourceId;
    const char* importIds;  // the event (and category) a dialog would ask for
  };
  const Case cases[] = {
      {"small-event", "category", 2, "1"},      // the second category becomes the first
      {"ice-dance-event", "category", 1, "1"},  // couples, partners and their clubs
      {"small-event", "segment", 6, "1 2"},     // the last segment of the second category
      {"synchro-event", "segment", 2, "1 1"},   // teams and their clubs
  };
  for (const Case& c : cases) {
    const std::string kind = c.kind;
    const std::string label = std::string(c.scenario) + " " + kind;
    support::TempFolder source;
    support::TempFolder made;
    support::TempFolder again;
    ASSERT_NO_FATAL_FAILURE(
        MakeFolders({&source, &made, &again}, ScenarioTables(c.scenario), label));
    ASSERT_EQ(ExchangeTool(source, "export event 1 event.xml"), 0) << label;
    source.Write("frame.xml",
                 WithEmptied(support::ReadFileBytes(source.File("event.xml")),
                             kind == "category" ? "Categories_List" : "Segments_List"));
    ASSERT_EQ(
        ExchangeTool(source, "export " + kind + " " + std::to_string(c.sourceId) + " scenario.xml"),
        0)
        << label;
    // The only category or segment the import creates under the frame gets id 1.
    const std::string exportFirst = "export " + kind + " 1 ";
    const std::string frame = "import " + ShellPath(source.File("frame.xml"));
    ASSERT_EQ(ExchangeTool(made, frame), 0) << label;
    ASSERT_EQ(
        ExchangeTool(made, "import " + ShellPath(source.File("scenario.xml")) + " " + c.importIds),
        0)
        << label;
    ASSERT_EQ(ExchangeTool(made, exportFirst + "first.xml"), 0) << label;
    ASSERT_EQ(ExchangeTool(again, frame), 0) << label;
    ASSERT_EQ(
        ExchangeTool(again, "import " + ShellPath(made.File("first.xml")) + " " + c.importIds), 0)
        << label;
    ASSERT_EQ(ExchangeTool(again, exportFirst + "second.xml"), 0) << label;
    const std::string first = support::ReadFileBytes(made.File("first.xml"));
    EXPECT_NE(first.find("<Participant "), std::string::npos) << label;
    EXPECT_NE(first.find("<Performance "), std::string::npos) << label;
    EXPECT_EQ(support::ReadFileBytes(again.File("second.xml")), first) << label;
  }
}

}  // namespace
}  // namespace skx::exchange
