/*
 * Sets up a scenario for the snapshot tests and turns its loaded segment into message texts that
 * can be queried by XPath. SetUp prepares the loaders and a plain INI file, Load fills the
 * competition block, and the message methods each build a new document from it. The block, the INI
 * path and OdfEnabled are globals, so tests can change them between messages, and TearDown resets
 * the last two.
 */
#include "snapshot_fixture.h"

#include <filesystem>

#include <libxml/tree.h>
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "osis/osis_document.h"
#include "osis/osis_event_overview.h"
#include "osis/osis_ranking.h"
#include "osis/osis_segment_start.h"
#include "platform/os/paths.h"
#include "scoring/elements/element_list_load.h"
#include "scoring/segment/segment_load.h"
#include "setup/entries/entry_number_order.h"
#include "setup/level_lists/setup_lists_load.h"
#include "setup/warm_up/warm_up_sizes.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"

namespace skx::osis {

void SnapshotTest::SetUp() {
  // Registered before the tables open, so that the open reads the element
  // lists as the program's start-up does.
  scoring::RegisterElementListLoaders();
  ScenarioTest::SetUp();
  setup::RegisterEntryOrderServices();
  (void)setup::LoadSetupLists();  // the built-in level and pattern-dance names
  SetUsOsis(false);
}

void SnapshotTest::TearDown() {
  CopyText(IniFilePath, "");
  OdfEnabled = 0;
  ScenarioTest::TearDown();
}

// The segment comes first, since the group steps work on its entries. A failed assertion leaves
// only this method, and the test itself goes on.
void SnapshotTest::Load(int32_t eventId, int32_t categoryId, int32_t segmentId) {
  ASSERT_EQ(scoring::LoadSegment(eventId, categoryId, segmentId), 0);
  ASSERT_EQ(setup::RecalcWarmUpGroups(), 0);
  ASSERT_EQ(setup::AssignWarmUpGroups(), 0);
}

// Rewrites the whole INI file, so no other setting in it survives.
void SnapshotTest::SetUsOsis(bool on) {
  const std::string ini = os::JoinPath(folder_.path(), "QEVSkorix.INI");
  support::WriteFileBytes(ini, std::string("[General]\r\nUS_OSIS=") + (on ? "1" : "0") + "\r\n");
  CopyText(IniFilePath, ini.c_str());
}

std::string SnapshotTest::SegmentStart() {
  OsisDom dom;
  BuildOsisSegmentStart(dom);
  return dom.Text();
}

std::string SnapshotTest::EventOverview(bool full) {
  OsisDom dom;
  if (full) {
    // This text is not XML, so AttributeAt then reports "<not well-formed>" and CountAt -1.
    if (!BuildOsisEventOverviewByCategory(dom)) return "not built";
  } else {
    BuildOsisEventOverview(dom);
  }
  return dom.Text();
}

std::string SnapshotTest::Ranking() {
  OsisDom dom;
  BuildOsisRanking(dom);
  return dom.Text();
}

std::string SnapshotGolden(const std::string& name) {
  return support::FixturePath("osis_snapshot/" + name + ".xml");
}

}  // namespace skx::osis

namespace skx::osis {

std::string AttributeAt(const std::string& xml, const std::string& path,
                        const std::string& attribute) {
  xml::XmlDocument document;
  if (document.LoadXml(xml) != 0) return "<not well-formed>";
  xml::XmlNode* node = document.SelectSingleNode(path);
  if (node == nullptr || xmlHasProp(node->Dom(), BAD_CAST attribute.c_str()) == nullptr)
    return "<none>";
  // libxml2 returns an allocated copy, which is freed once the text is taken.
  xmlChar* value = xmlGetProp(node->Dom(), BAD_CAST attribute.c_str());
  std::string text = reinterpret_cast<const char*>(value);
  xmlFree(value);
  return text;
}

int CountAt(const std::string& xml, const std::string& path) {
  xml::XmlDocument document;
  // Returns -1, not 0, so that a test expecting no nodes also fails on a broken message.
  if (document.LoadXml(xml) != 0) return -1;
  return static_cast<int>(document.SelectNodes(path).size());
}

}  // namespace skx::osis
