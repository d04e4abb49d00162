/*
 * Checks how a block of marks sent by a terminal is merged into the shared live record. The
 * fixture fills the live record with 0x22 bytes and the terminal's image with 0x11 bytes, so a
 * byte shows by its value which side it came from. A test builds the record it expects, sends the
 * image through the link and compares the two records byte for byte. A terminal registers first
 * where its sends are counted, and WaitUntilSent lets the link finish before the result is read.
 */
#include "run/terminals/terminal_marks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "link_fixture.h"

namespace skx::run::test {
namespace {

// A record whose every byte is fill, with element codes that end.
std::unique_ptr<block::LiveScoreRecord> Filled(unsigned char fill, const char* code) {
  // The element codes are cleared and rewritten after the fill because the fill leaves them
  // without a terminating zero, and strcpy needs one in its source.
  auto record = std::make_unique<block::LiveScoreRecord>();
  std::memset(static_cast<void*>(record.get()), fill, sizeof *record);
  for (auto& text : record->ExecutedElements) {
    std::memset(text, 0, sizeof text);
    std::strcpy(text, code);
  }
  return record;
}

// Compares padding and fields alike, so a write to a member the test does not name still shows up
// as a difference.
std::string Bytes(const block::LiveScoreRecord& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

class TerminalMarksTest : public TerminalLinkTest {
 protected:
  void SetUp() override {
    TerminalLinkTest::SetUp();
    live_ = Filled(0x22, "2A");
    image_ = Filled(0x11, "3Lz+3T");
  }
  void Send(int terminal) {
    link_->SetTerminalMarks(static_cast<int16_t>(terminal), sizeof *image_,
                            reinterpret_cast<const char*>(image_.get()));
  }
  std::unique_ptr<block::LiveScoreRecord> image_;
};

// Registration causes the first send and the accepted image the second, hence two finished
// procedures.
TEST_F(TerminalMarksTest, ThePanelTerminalReplacesTheElementCodesAndStatusAndSendsTheBlock) {
  Register(5, "judge6");
  link_->WaitUntilSent(5);
  // A code of the whole member's length is cut, never run past.
  std::memset(image_->ExecutedElements[19], 'Q', sizeof image_->ExecutedElements[19]);
  auto expected = Filled(0x22, "2A");
  expected->TerminalPanelState = image_->TerminalPanelState;
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    expected->ElementConfirmations[e] = image_->ElementConfirmations[e];
    std::strcpy(expected->ExecutedElements[e], "3Lz+3T");
  }
  // The expected cut code is 100 letters Q followed by the terminator at index 100.
  std::memset(expected->ExecutedElements[19], 'Q', sizeof expected->ExecutedElements[19] - 1);
  expected->ExecutedElements[19][100] = '\0';

  Send(TECHNICAL_PANEL_TERMINAL);
  link_->WaitUntilSent(5);

  EXPECT_EQ(Bytes(*live_), Bytes(*expected));
  EXPECT_EQ(transport_->DoneProcedures(), (std::vector<int>{1, 1}));
  // The log counts terminals from one, so panel terminal 17 appears as 18.
  EXPECT_EQ(LinesWith("RpcServ: SetMarks Recieved from TerminalId 18"), 1);
}

// The expected record starts as the live one and takes 0x11 just in this judge's entries. Locked
// is left at 0x22 although the image carries 1.
TEST_F(TerminalMarksTest, AJudgesTerminalChangesThatJudgesEntriesOnly) {
  const int judge = 4;
  image_->JudgeStates[judge].Locked = 1;
  auto expected = Filled(0x22, "2A");
  block::JudgeState& state = expected->JudgeStates[judge];
  state.EnterSignal = state.MarksPending = state.Confirmed = state.GoeReceived =
      state.NewPerformance = 0x11;  // the lock stays the operator's
  expected->JudgeTerminalStatus[judge] = image_->JudgeTerminalStatus[judge];
  expected->JudgeTerminalValue[judge] = image_->JudgeTerminalValue[judge];
  // Two bytes of 0x11 make one 16-bit mark of 0x1111.
  for (auto& marks : expected->GoeMarks) marks[judge] = 0x1111;
  for (auto& marks : expected->ComponentMarks) marks[judge] = 0x1111;

  Register(0, "judge1");
  link_->WaitUntilSent(0);
  Send(judge);
  link_->WaitUntilSent(0);

  EXPECT_EQ(Bytes(*live_), Bytes(*expected));
  EXPECT_EQ(transport_->Calls().size(), 1u);  // nothing broadcast
  EXPECT_EQ(LinesWith("RpcServ: SetMarks Recieved from TerminalId 5"), 1);
}

TEST_F(TerminalMarksTest, OtherTerminalsAndImagesOfAnotherSizeChangeNothing) {
  const std::string before = Bytes(*live_);
  for (int terminal : {15, 16, 18, 29, 30, -1}) Send(terminal);
  const char* bytes = reinterpret_cast<const char*>(image_.get());
  for (int32_t length : {0, static_cast<int32_t>(sizeof *image_) - 1}) {
    link_->SetTerminalMarks(3, length, bytes);
  }
  // Terminal 3 is allowed to mark, so here the refusal comes from the missing data alone.
  link_->SetTerminalMarks(3, sizeof *image_, nullptr);

  EXPECT_EQ(Bytes(*live_), before);
  // Six terminals, two wrong lengths and one null pointer make nine refusals.
  EXPECT_EQ(LinesWith("refused"), 9);
  EXPECT_EQ(LinesWith("Recieved"), 0);
}

TEST(TerminalMayMark, JudgesAndThePanelOnly) {
  for (int t = -1; t <= 30; ++t) {
    EXPECT_EQ(TerminalMayMark(t), (t >= 0 && t <= 14) || t == 17) << t;
  }
}

}  // namespace
}  // namespace skx::run::test
