// Exports read back: a kind exported from a folder whose ids run 1..n,
// imported into an empty folder and exported again gives the same bytes,
// characters above 127 included.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace skx::exchange {
namespace {

using support::ShellQuoted;

struct Kind {
  const char* kind;
  const char* tables;  // a folder of tests/fixtures/scenarios or of the import fixtures
  bool scenario;
};

int ExchangeTool(const support::TempFolder& folder, const std::string& arguments) {
  return support::RunTool("exchange-tool", "--workdir " + ShellQuoted(folder.path()) +
                                               " --set General.CalculateSov=0 data " + arguments)
      .status;
}

TEST(RoundTrip, ExportImportExportGivesTheSameBytes) {
  const Kind kinds[] = {
      {"nations", "small-event", true},          {"clubs", "roundtrip/clubs", false},
      {"athletes", "roundtrip/athletes", false}, {"officials", "roundtrip/officials", false},
      {"couples", "roundtrip/couples", false},   {"teams", "roundtrip/teams", false},
      {"rules", "roundtrip/rules", false},
  };
  for (const Kind& k : kinds) {
    support::TempFolder source;
    support::TempFolder target;
    for (const support::TempFolder* folder : {&source, &target})
      ASSERT_EQ(support::RunDataFolderTool(folder->path(), "create data").status, 0) << k.kind;
    const std::filesystem::path tables =
        k.scenario ? std::filesystem::path(SKX_TEST_FIXTURES) / "scenarios" / k.tables
                   : std::filesystem::path(SKX_IMPORT_FIXTURES) / k.tables;
    ASSERT_EQ(support::LoadTableFiles(source.path(), tables), std::vector<std::string>{}) << k.kind;
    EXPECT_EQ(ExchangeTool(source, std::string("export ") + k.kind + " first.xml"), 0) << k.kind;
    EXPECT_EQ(ExchangeTool(target, "import " + ShellQuoted(source.File("first.xml"))), 0) << k.kind;
    EXPECT_EQ(ExchangeTool(target, std::string("export ") + k.kind + " second.xml"), 0) << k.kind;
    const std::string first = support::ReadFileBytes(source.File("first.xml"));
    EXPECT_GT(first.size(), 40u) << k.kind;
    EXPECT_EQ(support::ReadFileBytes(target.File("second.xml")), first) << k.kind;
  }
}

// An event read into an empty folder: the skaters and their entries name
// the clubs stored with them, not the rows that hold the file's ids here
// (the judges, who come first).
TEST(RoundTrip, AnEventsSkatersKeepTheirClubsInANewFolder) {
  support::TempFolder source;
  support::TempFolder target;
  for (const support::TempFolder* folder : {&source, &target})
    ASSERT_EQ(support::RunDataFolderTool(folder->path(), "create data").status, 0);
  ASSERT_EQ(support::LoadTableFiles(source.path(), std::filesystem::path(SKX_TEST_FIXTURES) /
                                                       "scenarios" / "small-event"),
            std::vector<std::string>{});
  ASSERT_EQ(ExchangeTool(source, "export event 1 event.xml"), 0);
  ASSERT_EQ(ExchangeTool(target, "import " + ShellQuoted(source.File("event.xml"))), 0);
  ASSERT_EQ(ExchangeTool(target, "export event 1 again.xml"), 0);
  const std::string again = support::ReadFileBytes(target.File("again.xml"));
  for (const char* club : {"Austria Skating Club", "Finland Skating Club", "Germany Skating Club",
                           "Switzerland Skating Club"})
    EXPECT_NE(again.find(std::string("PCT_TYPE=\"CLU\" PCT_STAT=\"A\" PCT_CNAME=\"") + club),
              std::string::npos)
        << club;
  // Every club nested in the file is a club.
  const std::string clubType = "PCT_TYPE=\"CLU\"";
  for (size_t at = again.find("<Club "); at != std::string::npos; at = again.find("<Club ", at + 1))
    EXPECT_EQ(again.compare(again.find("PCT_TYPE=", at), clubType.size(), clubType), 0)
        << again.substr(at, 120);
}

// An event file and the element list read into a folder that the import
// made (its ids run in the order the import creates rows) come back byte
// for byte. The scenario folders number their persons in another order,
// and an import derives a category's last segment and a segment's element
// fingerprint, so their own first export is not yet the fixed point.
TEST(RoundTrip, EventsAndElementsComeBackFromAFolderTheImportMade) {
  struct Case {
    const char* scenario;
    const char* kind;
  };
  const Case cases[] = {{"small-event", "event 1"},
                        {"synchro-event", "event 1"},
                        {"team-event", "event 1"},
                        {"ice-dance-event", "event 1"},
                        {"small-event", "elements"}};
  for (const Case& c : cases) {
    const std::string kind = c.kind;
    support::TempFolder source;
    support::TempFolder made;
    support::TempFolder again;
    for (const support::TempFolder* folder : {&source, &made, &again})
      ASSERT_EQ(support::RunDataFolderTool(folder->path(), "create data").status, 0);
    ASSERT_EQ(support::LoadTableFiles(source.path(), std::filesystem::path(SKX_TEST_FIXTURES) /
                                                         "scenarios" / c.scenario),
              std::vector<std::string>{})
        << c.scenario;
    ASSERT_EQ(ExchangeTool(source, "export " + kind + " scenario.xml"), 0) << c.scenario;
    ASSERT_EQ(ExchangeTool(made, "import " + ShellQuoted(source.File("scenario.xml"))), 0);
    ASSERT_EQ(ExchangeTool(made, "export " + kind + " first.xml"), 0) << c.scenario;
    ASSERT_EQ(ExchangeTool(again, "import " + ShellQuoted(made.File("first.xml"))), 0);
    ASSERT_EQ(ExchangeTool(again, "export " + kind + " second.xml"), 0) << c.scenario;
    const std::string first = support::ReadFileBytes(made.File("first.xml"));
    EXPECT_GT(first.size(), 1000u) << c.scenario << " " << kind;
    EXPECT_EQ(support::ReadFileBytes(again.File("second.xml")), first) << c.scenario << " " << kind;
  }
}

}  // namespace
}  // namespace skx::exchange
