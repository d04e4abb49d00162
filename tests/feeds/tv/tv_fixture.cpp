#include "tv_fixture.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <filesystem>
#include <functional>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/database_open.h"
#include "core/store/field_transfer.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "feeds/tv/obs_settings.h"
#include "feeds/tv/obs_writer.h"
#include "outputs/output_defs/output_level.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "scoring/elements/element_list_load.h"
#include "setup/entries/entry_number_order.h"
#include "support/build_folders.h"
#include "support/run_command.h"
#include "support/scenario/open_scenario.h"

namespace skx::feeds {

namespace fs = std::filesystem;

void TvFeedTest::Open(const std::string& scenario) {
  // A failed ASSERT leaves only this function. Called from SetUp it also keeps gtest from running
  // the test body, but called from the body it does not stop the test.
  ASSERT_EQ(support::OpenScenarioFolder(folder_, scenario), "");
  fs::create_directory(folder_.Native("tv1"));
  fs::create_directory(folder_.Native("tv2"));
  Ini("Messages", "OBSFilePath", folder_.File("tv1"));
  Ini("Messages", "OBSBackupFilePath", folder_.File("tv2"));
  Ini("OBSMessages", "SessionName", "Evening Session");
  Ini("OBSMessages", "SessionNumber", "3");
  Ini("OBSMessages", "SessionDate", "7.2.2022");
  // Defaults first, so nothing set by an earlier test survives the read. The INI lines above must
  // be written before it.
  CurrentObsSettings() = ObsSettings{};
  ReadObsSettings();
  outputs::ResetOutputLevel();
}

// gtest calls this after a failed assertion too, so the next test does not start on this one's
// level.
void TvFeedTest::TearDown() {
  outputs::ResetOutputLevel();
  support::CloseScenarioFolder();
}

void TvFeedTest::Level(int32_t category, int32_t segment) {
  outputs::SetOutputLevel(1, category, segment, 1);
  ASSERT_EQ(block::Live->LoadedSegmentId, segment);
}

void TvFeedTest::Send(const std::string& code, int mode) {
  // All fields start at zero and only the code is filled in, so the code alone selects the
  // message.
  store::OouRecord definition{};
  CopyText(definition.OOU_ORISID, code.c_str());
  EXPECT_EQ(SendObsMessage(definition, mode), 0);
}

std::string TvFeedTest::Ini(const std::string& section, const std::string& key,
                            const std::string& value) {
  // Changes the file only; the settings in memory follow at the next ReadObsSettings.
  EXPECT_TRUE(os::IniWriteString(IniFilePath, section, key, value.c_str()));
  return value;
}

std::string TvFeedTest::File(const std::string& name, const std::string& folder) const {
  const std::string path = folder_.Native(folder + "/" + name);
  // An empty file and a missing one both give "".
  return fs::exists(path) ? folder_.Read(folder + "/" + name) : "";
}

std::vector<Attributes> TvFeedTest::Elements(const std::string& xml,
                                             const std::string& name) const {
  std::vector<Attributes> found;
  xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (doc == nullptr) return found;
  // Depth first, in document order.
  std::function<void(xmlNodePtr)> walk = [&](xmlNodePtr node) {
    for (; node != nullptr; node = node->next) {
      // Skips text and comments between the elements; the loop header still moves on to the next
      // sibling.
      if (node->type != XML_ELEMENT_NODE) continue;
      if (name == reinterpret_cast<const char*>(node->name)) {
        Attributes attributes;
        for (xmlAttrPtr a = node->properties; a != nullptr; a = a->next) {
          xmlChar* value = xmlNodeListGetString(doc, a->children, 1);
          // An attribute without text may come back as null and is stored as "", which keeps it
          // apart from a missing one.
          attributes.emplace_back(reinterpret_cast<const char*>(a->name),
                                  value != nullptr ? reinterpret_cast<const char*>(value) : "");
          xmlFree(value);
        }
        found.push_back(attributes);
      }
      walk(node->children);
    }
  };
  walk(xmlDocGetRootElement(doc));
  // Freed after the walk; the names and values found are copies in strings and outlive the
  // document.
  xmlFreeDoc(doc);
  return found;
}

std::string TvFeedTest::Attribute(const std::string& xml, const std::string& element,
                                  const std::string& name, size_t index) const {
  const std::vector<Attributes> found = Elements(xml, element);
  return index < found.size() ? ValueOf(found[index], name) : "<none>";
}

std::string TvFeedTest::SchemaErrors(const std::string& path) const {
  // The redirection puts xmllint's error messages into the output, so a failing test shows the
  // reason. A missing file also ends with a status other than 0.
  const support::CommandOutput run = support::RunCommand(
      "xmllint --noout --schema " + support::ShellPath(support::FixturePath("schemas/tv.xsd")) +
      " " + support::ShellPath(path) + " 2>&1");
  return run.status == 0 ? "" : run.out;
}

void TvFeedTest::Register(int32_t personId, const std::string& number) {
  store::PctRecord person{};
  // Reads the whole row first, so the write puts its other fields back unchanged.
  ASSERT_EQ(store::PctAccess(personId, store::ACCESS_READ, &person), 0);
  CopyText(person.PCT_REGNUM, number.c_str());
  ASSERT_EQ(store::PctAccess(personId, store::ACCESS_WRITE, &person), 0);
}

std::string ValueOf(const Attributes& attributes, const std::string& name) {
  // The first match wins if a name occurs twice.
  for (const auto& [key, value] : attributes)
    if (key == name) return value;
  return "<none>";
}

}  // namespace skx::feeds
