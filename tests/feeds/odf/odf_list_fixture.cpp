/*
 * Opens a scenario's tables in this process, lets a test change stored rows and settings, loads an
 * output level and turns a builder's message into lines that are easy to compare. Open has to come
 * first, and row edits that the loaded level should show belong before Level. The loaded block,
 * the output level and the builder registry are shared by the whole process, so Open and TearDown
 * both reset what an earlier test may have left. Run produces the XML text, and Lines, Attribute
 * and AttributeOf read it through the parsed tree rather than the raw text.
 */
#include "odf_list_fixture.h"

#include <filesystem>
#include <sstream>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/xml/xml_document.h"
#include "feeds/odf/odf_writer.h"
#include "outputs/output_defs/output_level.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "platform/xbase/result.h"
#include "platform/xbase/table.h"
#include "support/build_folders.h"
#include "support/scenario/open_scenario.h"
#include "support/xml/xml_tree.h"

namespace skx::feeds {

namespace fs = std::filesystem;

void OdfListTest::Open(const std::string& scenario) {
  // Builders are registered for the whole process: a test registers its own.
  UnregisterOdfBuilders();
  ASSERT_EQ(support::OpenScenarioFolder(folder_, scenario), "");
  outputs::ResetOutputLevel();
}

// Resets the process-wide state so that it cannot reach the next test. The folder is closed last,
// while the level no longer refers to it.
void OdfListTest::TearDown() {
  UnregisterOdfBuilders();
  outputs::ResetOutputLevel();
  support::CloseScenarioFolder();
}

// The category check makes sure the load succeeded before SelectionLevel is changed. The level is
// set after loading, so a second call to Level replaces a selection made earlier.
void OdfListTest::Level(int32_t category, int32_t segment, char selectionLevel) {
  outputs::SetOutputLevel(1, category, segment, 1);
  ASSERT_EQ(block::Live->LoadedCategoryId, category);
  block::Live->SelectionLevel = selectionLevel;
}

OdfMessageHeader OdfListTest::Header(const std::string& documentType) const {
  return OdfMessageHeader(documentType, "", "1", "P", "FSK-------------------------------", "",
                          "ST2026", 3);
}

// Drives the builder directly, header before body, without the registry or a writer. The schema
// check is an EXPECT, so the text is returned even when it fails and the test's own checks still
// run.
std::string OdfListTest::Run(ODFBuilder& builder) {
  builder.BuildHeader();
  builder.BuildBody();
  const std::string text = builder.Document().XmlText();
  // Every message built here also passes the test schema.
  EXPECT_EQ(support::XmlSchemaProblem(support::FixturePath("schemas/odf2-test.xsd"), text), "")
      << support::ParsedXmlTree(text);
  return text;
}

// Relies on the parsed tree giving one element per line, indented with spaces. The indentation is
// dropped, so nesting depth does not matter.
std::vector<std::string> OdfListTest::Lines(const std::string& xml, const std::string& name) {
  std::vector<std::string> lines;
  std::istringstream tree(support::ParsedXmlTree(xml));
  for (std::string line; std::getline(tree, line);) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    line.erase(0, start);
    // The name must be the whole line or be followed by a space. Thus "ExtendedInfo" does not pick
    // up "ExtendedInfos", nor "Medal" a longer name that starts with it.
    if (line == name || line.rfind(name + " ", 0) == 0) lines.push_back(line);
  }
  return lines;
}

std::string OdfListTest::Attribute(const std::string& xml, const std::string& element,
                                   const std::string& name, size_t index) {
  const std::vector<std::string> lines = Lines(xml, element);
  return index < lines.size() ? AttributeOf(lines[index], name) : "<none>";
}

std::string OdfListTest::AttributeOf(const std::string& line, const std::string& name) {
  const std::string key = " " + name + "=\"";
  const size_t at = line.find(key);
  if (at == std::string::npos) return "<none>";
  const size_t from = at + key.size();
  return line.substr(from, line.find('"', from) - from);
}

std::string OdfListTest::Tree(const std::string& xml) { return support::ParsedXmlTree(xml); }

// Changes the document by appending the element, so use a separate document for each element to be
// shown.
std::string ElementTree(xml::XmlDocument& document, xml::XmlNode* element) {
  if (element == nullptr) return "<none>";
  document.AppendChild(element);
  return support::ParsedXmlTree(document.XmlText());
}

void OdfListTest::EditTime(int32_t segmentId,
                           const std::function<void(store::TimRecord&)>& change) {
  // This first read only finds the row's id by its segment; EditRow reads the row again by that
  // id. A segment without a row stops here, before an edit could go to id 0.
  store::TimRecord row{};
  ASSERT_EQ(store::TimAccessBySegment(segmentId, store::ACCESS_READ, &row), 0) << segmentId;
  EditRow<store::TimRecord>(row.TIM_ID, store::TimAccess, change);
}

void OdfListTest::EditSegment(int32_t segmentId,
                              const std::function<void(store::ScpRecord&)>& change) {
  EditRow<store::ScpRecord>(segmentId, store::ScpAccess, change);
}

void OdfListTest::EditCategory(int32_t categoryId,
                               const std::function<void(store::CatRecord&)>& change) {
  EditRow<store::CatRecord>(categoryId, store::CatAccess, change);
}

void OdfListTest::EditPerson(int32_t personId,
                             const std::function<void(store::PctRecord&)>& change) {
  EditRow<store::PctRecord>(personId, store::PctAccess, change);
}

void OdfListTest::EditEntry(int32_t entryId, const std::function<void(store::ParRecord&)>& change) {
  EditRow<store::ParRecord>(entryId, store::ParAccess, change);
}

// Changes event 1, the event that Level loads. Call it before Level, since the ranking it prevents
// happens on loading.
void OdfListTest::KeepStoredPlaces() {
  EditRow<store::EvtRecord>(1, store::EvtAccess, [](store::EvtRecord& row) { row.EVT_TYPE = 'X'; });
}

// The caller fills in the ids and links itself; nothing in this step assigns them. The same holds
// for the two functions below.
void OdfListTest::AppendTime(const store::TimRecord& row) {
  AppendRow(store::TimTable, store::TimAccess, row);
}

void OdfListTest::AppendEntry(const store::ParRecord& row) {
  AppendRow(store::ParTable, store::ParAccess, row);
}

void OdfListTest::AppendPerson(const store::PctRecord& row) {
  AppendRow(store::PctTable, store::PctAccess, row);
}

void OdfListTest::Ini(const std::string& section, const std::string& key,
                      const std::string& value) {
  EXPECT_TRUE(os::IniWriteString(IniFilePath, section, key, value.c_str()));
}

void OdfListTest::WriteCommonCodes() {
  fs::create_directories(folder_.Native("CommonCodes"));
  // The file starts with a UTF-8 byte order mark and puts a row for FS before the one for FSK. A
  // reader that keeps the mark in the first heading, or matches the discipline by its beginning,
  // will not arrive at Graz.
  folder_.Write("CommonCodes/CommonCodes-Venue.CSV",
                "\xEF\xBB\xBF"
                "Discipline;Venue;ENG Description\n"
                "FS;WRONG;Wrong Hall\n"
                "FSK;GRZ;Graz Ice Arena\n");
  // The location row is tied to the venue file by the venue code GRZ.
  folder_.Write("CommonCodes/CommonCodes-Location.CSV",
                "Venue;LocationCode;LocationName\n"
                "GRZ;GRZ1;Main Rink\n");
  folder_.Write("CommonCodes/CommonCodes-Event Units.CSV",
                "Long RSC Code;Name;InfoName;Gender\n"
                "FSKMSINGLES-----------FNL-000100--;Men Free Skating;Men;M\n");
}

}  // namespace skx::feeds
