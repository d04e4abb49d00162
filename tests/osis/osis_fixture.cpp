/*
 * Fills the shared competition block with a small, consistent segment and records what the feed
 * sends, so a test can call a send function and inspect the result. SetUp resets the block and the
 * feed's global state, then installs an observer that appends to frames_; Take and TakeOne drain
 * that list. FrameXml strips the frame marks, and AttributeOf and CountOf search the parsed tree's
 * text line by line. TearDown removes the observer before it takes the channels apart.
 */
#include "osis_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/channels/channel_io.h"
#include "core/channels/channel_registry.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_global_docs.h"
#include "osis/osis_clock.h"
#include "osis/osis_transport.h"
#include "platform/os/paths.h"
#include "support/build_folders.h"
#include "support/xml/xml_tree.h"

namespace skx::osis {
namespace {

void Person(int row, int32_t id, const char* name) {
  store::PctRecord& person = block::EntryPersons[row];
  person.PCT_ID = id;
  CopyText(person.PCT_CNAME, name);
}

}  // namespace

// The block must be allocated and reset before the writes through block::Live and
// block::CurrentSegment below.
void OsisTest::SetUp() {
  ChannelTest::SetUp();
  ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
  block::ResetCompetitionBlock();
  block::LiveScoreRecord& live = *block::Live;
  live = block::LiveScoreRecord{};
  live.CurrentStartNumber = 2;
  live.NextStartNumber = 3;
  live.LastStartNumber = 1;
  live.EntryCount = 3;
  for (auto& element : live.GoeMarks)
    for (int16_t& mark : element) mark = block::GOE_EMPTY;
  for (auto& component : live.ComponentMarks)
    for (int16_t& mark : component) mark = block::COMPONENT_EMPTY;
  for (auto& vote : live.JudgeDeductions)
    for (int16_t& mark : vote) mark = block::JUDGE_DEDUCTION_EMPTY;

  store::ScpRecord& segment = *block::CurrentSegment;
  segment.SCP_ID = 501;
  segment.SCP_TYPE = 'S';
  segment.SCP_NWCAT = 1;
  segment.SCP_STAT = 'D';
  segment.SCP_ELFRH2 = 11;
  CopyText(segment.SCP_CRITnn[0], "Composition");
  CopyText(segment.SCP_CRITnn[1], "Presentation");
  // Slot 2 stays without a name, so the components have a gap: 0, 1 and 3 are in use.
  CopyText(segment.SCP_CRITnn[3], "Skating Skills");
  segment.SCP_DEMJnn[0] = 0;
  segment.SCP_DEMJnn[1] = -1;
  segment.SCP_DEMJnn[2] = 2;
  for (int seat = 0; seat < 3; ++seat) segment.SCP_JIDnn[seat] = 9001 + seat;
  block::LoadedCategory->CAT_TYPE = 'S';
  block::LoadedCategory->CAT_LEVEL = 'S';

  Person(0, 1001, "Anna ABEL");
  Person(1, 1002, "Berta BAUER");
  Person(2, 1003, "Clara CORNU");
  for (int row = 0; row < 3; ++row) {
    EntryAt(row).PAR_STAT = 'A';
    PerformanceAt(row).PRF_STNUM = static_cast<int16_t>(row + 1);
    PerformanceAt(row).PRF_STGNUM = static_cast<int16_t>(row + 1);
    PerformanceAt(row).PRF_STAT = 'L';
  }
  // Scores are in hundredths: 3412 + 3100 = 6512, which the feed shows as 65.12.
  store::PrfRecord& done = PerformanceAt(0);
  done.PRF_STAT = 'O';
  done.PRF_PLACE = 1;
  done.PRF_INDEX = 1;
  done.PRF_POINTS = 6512;
  done.PRF_M1RES = 3412;
  done.PRF_M2RES = 3100;
  EntryAt(0).PAR_TPLACE = 1;
  EntryAt(0).PAR_INDEX = 1;
  EntryAt(0).PAR_TPOINT = 6512;
  EntryAt(0).PAR_PLACEn[0] = 1;
  EntryAt(0).PAR_POINTn[0] = 6512;
  EntryAt(0).PAR_STATn[0] = 'O';
  // Row 1 holds start number 2, so this pointer agrees with CurrentStartNumber above.
  block::CurrentPerformance = &PerformanceAt(1);
  block::CurrentTimeRow = &block::LoadedTimeRows[0];

  CopyText(ProductVersionText, "1.0.0");
  InterfacesBlocked = 0;
  SendOsisAlways = 0;
  IsStandAlone = 0;
  OpenOsisPublicCount = 1;  // the dispatcher builds as with one open client
  OpenOsisPrivateCount = 0;
  ResetOsisChannelSelection();
  // The last running time sent outlives a test; left in place, an equal clock text in the next
  // test would not be sent.
  ForgetOsisRunningTime();
  SetOsisFrameObserver([this](int part, const std::string& pub, const std::string& priv) {
    frames_.push_back({part, pub, priv});
  });
}

// The observer captures this, so it has to go before the fixture does. Channels are closed and
// unregistered before their records are overwritten.
void OsisTest::TearDown() {
  SetOsisFrameObserver({});
  for (Channel& channel : OsisPublicChannels) {
    CloseChannel(&channel);
    UnregisterChannel(&channel);
    UnregisterOsisChannel(&channel);
    channel = Channel{};
  }
  OpenOsisPublicCount = 0;
  xml::FreeXmlDom2();
  ChannelTest::TearDown();
}

std::vector<SentFrame> OsisTest::Take() { return std::exchange(frames_, {}); }

// With no frame taken it returns an empty SentFrame, which FrameXml turns into "<no frame>", so
// the caller's checks still run.
SentFrame OsisTest::TakeOne() {
  std::vector<SentFrame> taken = Take();
  EXPECT_EQ(taken.size(), 1u);
  return taken.empty() ? SentFrame{} : taken.back();
}

std::string FrameXml(const std::string& frame) {
  if (frame.size() < 2 || frame.front() != '\x02' || frame.back() != '\x03') return "<no frame>";
  return frame.substr(1, frame.size() - 2);
}

std::string Tree(const std::string& xml) { return support::ParsedXmlTree(xml); }

std::string GoldenTree(const std::string& name, const std::string& xml) {
  const std::string path = os::NativePath(support::FixturePath("osis/" + name + ".xml"));
  // The temporary stream closes at the end of this statement, so the read below sees the whole new
  // file.
  if (std::getenv("SKX_UPDATE_GOLDEN") != nullptr) std::ofstream(path, std::ios::binary) << xml;
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return Tree(text.str());
}

std::string AttributeOf(const std::string& xml, const std::string& element,
                        const std::string& attribute) {
  const std::string tree = Tree(xml);
  std::istringstream lines(tree);
  for (std::string line; std::getline(lines, line);) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    if (line.compare(start, element.size() + 1, element + " ") != 0 &&
        line.substr(start) != element)
      continue;
    const std::string key = " " + attribute + "=\"";
    const size_t at = line.find(key);
    if (at == std::string::npos) continue;
    const size_t from = at + key.size();
    return line.substr(from, line.find('"', from) - from);
  }
  return "<none>";
}

// Uses the same whole-name match as AttributeOf.
int CountOf(const std::string& xml, const std::string& element) {
  const std::string tree = Tree(xml);
  std::istringstream lines(tree);
  int count = 0;
  for (std::string line; std::getline(lines, line);) {
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string::npos) continue;
    const std::string name = line.substr(start);
    if (name == element || name.rfind(element + " ", 0) == 0) ++count;
  }
  return count;
}

}  // namespace skx::osis
