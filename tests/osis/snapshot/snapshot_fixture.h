// A scenario's segment loaded as the program loads it, with its warm-up
// groups drawn, for the messages that describe the whole loaded competition.
// [General] US_OSIS is set per test through the working folder's INI file.
#pragma once

#include <string>

#include "setup/scenario_folder.h"

namespace skx::osis {

class SnapshotTest : public testing::ScenarioTest {
 protected:
  explicit SnapshotTest(std::string scenario) : ScenarioTest(std::move(scenario)) {}

  void SetUp() override;
  void TearDown() override;

  // Loads the segment and puts its numbered entries into warm-up groups.
  void Load(int32_t eventId, int32_t categoryId, int32_t segmentId);
  void SetUsOsis(bool on);

  // The messages as they would be sent.
  std::string SegmentStart();
  std::string EventOverview(bool full = true);
  std::string Ranking();
};

// The golden file tests/fixtures/osis_snapshot/<name>.xml.
std::string SnapshotGolden(const std::string& name);

}  // namespace skx::osis

namespace skx::osis {

// The attribute of the first node the XPath expression selects in the
// message text; "<none>" when no node is selected or it lacks the attribute.
std::string AttributeAt(const std::string& xml, const std::string& path,
                        const std::string& attribute);
// The number of nodes the expression selects.
int CountAt(const std::string& xml, const std::string& path);

}  // namespace skx::osis
