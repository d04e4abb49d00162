/*
 * Prepares an in-memory competition and a temporary result folder, so that result messages can be
 * written and inspected without a loaded database. SetUp points the settings at the folder,
 * installs hooks that record list lines and opened paths, then fills the competition block by
 * hand. Tests needing tables call OpenTables afterwards, and TearDown undoes both. DistributedFile
 * follows a recorded line back to the file it names, while the free functions turn schema checks
 * into strings where empty means valid.
 */
#include "olympic_fixture.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/settings/settings.h"
#include "core/store/database_open.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_global_docs.h"
#include "olympic/result_frame.h"
#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/run_command.h"
#include "support/xml/xml_tree.h"

namespace skx::olympic {

// Static because the hooks installed in SetUp are lambdas without captures and cannot reach a test
// object. SetUp empties both lists, so lines of an earlier test do not count in the next.
std::vector<std::string> ResultFileTest::lines_;
std::vector<std::string> ResultFileTest::opened_;

std::string XmlTree(const std::string& xml) { return support::ParsedXmlTree(xml); }

std::string InfSchemaProblem(const std::string& file) {
  // A file is the message and its further parts: read inside one added root.
  return support::XmlSchemaProblem(support::FixturePath("schemas/inf.xsd"),
                                   "<INF_File>" + file + "</INF_File>");
}

// The caller owns the returned folder and deletes it. EXPECT is used since ASSERT cannot return
// from a function with a result, hence the explicit null return.
support::FeedFolder* NewResultFeedFolder(const std::string& scenario) {
  auto* folder = new support::FeedFolder(scenario);
  EXPECT_EQ(folder->problem(), "") << scenario;
  if (!folder->problem().empty()) {
    delete folder;
    return nullptr;
  }
  std::filesystem::create_directories(folder->Native("results/INF"));
  std::filesystem::create_directories(folder->Native("results/CRS"));
  folder->SetIni("Messages", "XMLFilePath", folder->File("results"));
  return folder;
}

std::string XmllintSchemaProblem(const std::string& schema, const std::string& path) {
  // xmllint reports on stderr; 2>&1 brings that text into the output, which is returned as the
  // reason when the status is not 0.
  const support::CommandOutput check = support::RunCommand(
      "xmllint --noout --schema " + support::ShellPath(support::FixturePath("schemas/" + schema)) +
      " " + support::ShellPath(path) + " 2>&1");
  return check.status == 0 ? "" : check.out;
}

std::string CrsSchemaProblem(const std::string& file) {
  return support::XmlSchemaProblem(support::FixturePath("schemas/crs.xsd"), file);
}

void ResultFileTest::SetUp() {
  results_ = folder_.File("results");
  ::mkdir(os::NativePath(results_).c_str(), 0755);
  ::mkdir(os::NativePath(results_ + "/INF").c_str(), 0755);
  ::mkdir(os::NativePath(results_ + "/CRS").c_str(), 0755);
  folder_.Write("QEVSkorix.INI", "[Messages]\nXMLFilePath=" + results_ + "\n[Venue]\nCode=OSL\n");
  // From here settings are read from and written to the test's own INI file, including the version
  // counters that distribution stores.
  CopyText(IniFilePath, folder_.File("QEVSkorix.INI").c_str());
  ForgetResultFolder();
  lines_.clear();
  opened_.clear();
  ResultFileHooks hooks;
  hooks.sendListLine = [](const char* line) { lines_.push_back(line); };
  hooks.openInBrowser = [](const char* path) { opened_.push_back(path); };
  SetResultFileHooks(hooks);

  // Allocation comes first because the lines below write through the block's pointers.
  ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
  block::ResetCompetitionBlock();
  *block::Live = block::LiveScoreRecord{};
  block::Live->SelectionLevel = 'S';
  block::Live->EntryCount = 3;
  store::CatRecord& category = *block::LoadedCategory;
  category.CAT_TYPE = 'S';
  category.CAT_GENDER = 'M';
  category.CAT_STAT = 'D';
  store::ScpRecord& segment = *block::CurrentSegment;
  segment.SCP_ID = 501;
  segment.SCP_TYPE = 'S';
  segment.SCP_NWCAT = 1;
  CopyText(segment.SCP_SNAM, "SP");
  CopyText(segment.SCP_RJORD, "abcdefghijklmno");
  // Copied only once the fields above are set, so that the loaded segment and the current one
  // agree.
  block::LoadedSegments[0] = segment;
  block::CurrentTimeRow = &block::LoadedTimeRows[0];  // as the segment loader sets it
  store::TimRecord& time = *block::CurrentTimeRow;
  // The same id as the segment's SCP_ID, 501, ties this time row to it.
  time.SCP_ID = 501;
  CopyText(time.TIM_DATE, "20261215");
  // Seconds since midnight: 14 * 3600 + 30 * 60 = 52200, which is 14:30.
  time.TIM_BEGTIM = 14 * 3600 + 30 * 60;
  const char* const regs[] = {"101", "102", "103"};
  const char* const names[] = {"ADAMS John", "BLANC Pierre", "CRUZ Diego"};
  // Start number and place both run 1, 2, 3 while the points fall 8000, 7000, 6000, so the start
  // order and the result order are the same.
  for (int row = 0; row < 3; ++row) {
    block::Entries[row].PAR_ID = 10 + row;
    block::Entries[row].PAR_STAT = 'A';
    block::EntryPersons[row].PCT_ID = 100 + row;
    CopyText(block::EntryPersons[row].PCT_REGNUM, regs[row]);
    CopyText(block::EntryPersons[row].PCT_PLNAME, names[row]);
    block::Performances[row].PRF_STNUM = static_cast<int16_t>(row + 1);
    block::Performances[row].PRF_PLACE = static_cast<int16_t>(row + 1);
    block::Performances[row].PRF_POINTS = static_cast<int16_t>(8000 - 1000 * row);
    block::SegmentOrder[row].row = static_cast<int16_t>(row);
    block::CategoryOrder[row].row = static_cast<int16_t>(row);
  }
  // The remaining positions of the orders name empty rows.
  for (int position = 3; position < block::MAX_ENTRIES; ++position) {
    block::SegmentOrder[position].row = static_cast<int16_t>(position);
    block::CategoryOrder[position].row = static_cast<int16_t>(position);
  }
}

// The data folder must exist before rows can be loaded, and the rows are in place before the
// tables are opened. A failing ASSERT leaves only this method, not the calling test.
void ResultFileTest::OpenTables(const std::vector<std::pair<std::string, std::string>>& tables) {
  ASSERT_EQ(support::RunDataFolderTool(folder_.path(), "create data").status, 0);
  for (const auto& [table, rows] : tables)
    ASSERT_TRUE(support::LoadTableRows(folder_.path(), table, rows)) << table;
  CopyText(WorkingFolder, folder_.path().c_str());
  CopyText(DataFolder, folder_.File("data").c_str());
  ASSERT_EQ(store::OpenCfgTable(), 0);
  ASSERT_EQ(store::OpenDatabase(), 0);
  tablesOpen_ = true;
}

void ResultFileTest::TearDown() {
  // Only OpenTables sets this flag. A derived fixture that opens the tables itself leaves it false
  // and has to close them itself.
  if (tablesOpen_) {
    store::CloseDatabase();
    store::CloseCfgTable();
    tablesOpen_ = false;
  }
  xml::FreeXmlDom2();
  // Empty hooks replace the recording ones, so nothing written after the test reaches the static
  // lists.
  SetResultFileHooks(ResultFileHooks{});
  ForgetResultFolder();
}

store::OouRecord ResultFileTest::Row(const char* orisId, const char* version,
                                     const char* correction) {
  // Zeroed first, so the notes and the message type are empty unless a test fills them.
  store::OouRecord row{};
  CopyText(row.OOU_ORISID, orisId);
  CopyText(row.OOU_VERSIO, version);
  CopyText(row.OOU_CORREC, correction);
  return row;
}

std::string ResultFileTest::DistributedFile(const store::OouRecord& row) {
  lines_.clear();
  WriteResultXmlMessage(row, 2);
  EXPECT_EQ(lines_.size(), 1u) << row.OOU_ORISID;
  if (lines_.size() != 1) return "";
  // "1;NAME;TYPE;version;correction"
  const size_t name = 2;
  // In "1;FSM010201_C73A.INF;INF;1;0" the name starts at 2 and its semicolon is at 20, so type is
  // 21. The name is then 21 - 1 - 2 = 18 characters long, and the path becomes
  // results/INF/FSM010201_C73A.INF.
  const size_t type = lines_[0].find(';', name) + 1;
  return Read("results/" + lines_[0].substr(type, lines_[0].find(';', type) - type) + "/" +
              lines_[0].substr(name, type - 1 - name));
}

// True for folders as well as files, since only the success of stat counts.
bool ResultFileTest::Exists(const std::string& relative) const {
  struct stat info;
  return ::stat(folder_.Native(relative).c_str(), &info) == 0;
}

}  // namespace skx::olympic
