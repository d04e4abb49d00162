// The feed on a small loaded segment: three singles entries, the second on
// the ice, channels without windows, and every frame that ends recorded.
// Frames are compared as parsed trees (elements, attributes in order,
// texts) with the golden files in tests/fixtures/osis.
#pragma once

#include <string>
#include <vector>

#include "channel_fixture.h"
#include "core/block/competition_block.h"

namespace skx::osis {

struct SentFrame {
  int part;
  std::string publicFrame;   // STX ... ETX; empty for Part 2
  std::string privateFrame;  // STX ... ETX
};

class OsisTest : public ChannelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The frames ended since the last take.
  std::vector<SentFrame> Take();
  // The one frame ended since the last take (fails the test otherwise).
  SentFrame TakeOne();

  store::ParRecord& EntryAt(int row) { return block::Entries[row]; }
  store::PrfRecord& PerformanceAt(int row) { return block::Performances[row]; }

  std::vector<SentFrame> frames_;
};

// The XML text of a frame: without STX and ETX.
std::string FrameXml(const std::string& frame);

// The parsed tree, one line per node ("  Name a="v" b="w""), UTF-8 values;
// "not well-formed: ..." when the text does not parse.
std::string Tree(const std::string& xml);

// The tree of the golden file tests/fixtures/osis/<name>.xml. With
// SKX_UPDATE_GOLDEN set, writes the frame's XML as the new golden first.
std::string GoldenTree(const std::string& name, const std::string& xml);

// The value of the first attribute of that name in the frame's tree; "<none>"
// when no element carries it.
std::string AttributeOf(const std::string& xml, const std::string& element,
                        const std::string& attribute);
// The number of elements of that name.
int CountOf(const std::string& xml, const std::string& element);

}  // namespace skx::osis
