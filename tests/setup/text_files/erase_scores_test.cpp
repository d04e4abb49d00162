/*
 * Checks the erasing of a segment's results: the marks of its performances, the places and points
 * of its entries, and the state of the segment itself. The set-up fills one performance and its
 * entry with values that differ from the empty ones and queues OK for the segment chooser. Each
 * test adds its answer to the confirmation box, calls EraseSegmentScores and reads the records
 * back from the store. The return value tells whether a segment was chosen, not whether anything
 * was erased.
 */
#include "setup/text_files/erase_scores.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "platform/uitest/driver.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// Senior Men's qualifying round (segment 1, the category's first) with a
// marked and placed performance of entry 1 (performance 1).
class EraseScores : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    block::Live->LoadedEventId = 1;
    block::Live->LoadedCategoryId = 1;
    block::Live->LoadedSegmentId = 1;
    // Starts from the stored record, so only the fields set below differ from the scenario.
    auto performance = std::make_unique<store::PrfRecord>();
    ASSERT_EQ(store::PrfAccess(1, store::ACCESS_READ, performance.get(), 1), 0);
    CopyText(performance->PRF_XTCEnn[0], "3A");
    CopyText(performance->PRF_INAEnn[0], "3A");
    performance->PRF_XBVEnn[0] = 800;
    // Marks are set at high judge indexes too (14 and 15), so an erase that stopped after the
    // first few judges would be noticed.
    performance->PRF_EnnJnn[0][0] = 3;
    performance->PRF_EnnJnn[0][14] = 4;
    performance->PRF_CnnJnn[2][15] = 725;
    performance->PRF_DEDnn[0] = 100;
    performance->PRF_DnnJnn[1][3] = 1;
    performance->PRF_STAT = 'S';
    ASSERT_EQ(store::PrfAccess(1, store::ACCESS_WRITE, performance.get(), 1), 0);
    store::ParRecord entry{};
    ASSERT_EQ(store::ParAccess(1, store::ACCESS_READ, &entry), 0);
    // Slot 0 belongs to this segment. Slot 1 is filled as well, to show that another segment's
    // place survives.
    entry.PAR_PLACEn[0] = 1;
    entry.PAR_POINTn[0] = 9000;
    entry.PAR_PLACEn[1] = 2;
    ASSERT_EQ(store::ParAccess(1, store::ACCESS_WRITE, &entry), 0);
    // Queued here for every test, so an answer that a test adds for the same dialog is used only
    // by its second call.
    driver_.OnDialog("SELECT_SCP", [this](ui::Window* d) { driver_.Click(d, ui::kIdOk); });
  }
  static std::unique_ptr<store::PrfRecord> Performance() {
    auto performance = std::make_unique<store::PrfRecord>();
    EXPECT_EQ(store::PrfAccess(1, store::ACCESS_READ, performance.get(), 1), 0);
    return performance;
  }
  static store::ParRecord Entry() {
    store::ParRecord entry{};
    EXPECT_EQ(store::ParAccess(1, store::ACCESS_READ, &entry), 0);
    return entry;
  }

  ui::testing::UiDriver driver_;
};

TEST_F(EraseScores, YesEmptiesMarksResultsAndTheSegmentState) {
  driver_.ExpectBox("Delete results: Senior Men - Qualifying Round ?", ui::kIdYes,
                    "Small Trophy 2026");
  EXPECT_EQ(EraseSegmentScores(), 0);
  const auto performance = Performance();
  EXPECT_STREQ(performance->PRF_XTCEnn[0], "");
  EXPECT_STREQ(performance->PRF_INAEnn[0], "");
  EXPECT_EQ(performance->PRF_XBVEnn[0], 0);
  // An empty judge's mark is a value of its own and is compared with the block's constant, while
  // base value and deduction go back to plain 0.
  EXPECT_EQ(performance->PRF_EnnJnn[0][0], block::GOE_EMPTY);
  EXPECT_EQ(performance->PRF_EnnJnn[0][14], block::GOE_EMPTY);
  EXPECT_EQ(performance->PRF_CnnJnn[2][15], block::COMPONENT_EMPTY);
  EXPECT_EQ(performance->PRF_DEDnn[0], 0);
  EXPECT_EQ(performance->PRF_DnnJnn[1][3], block::JUDGE_DEDUCTION_EMPTY);
  // The set-up had stored S, so the L comes from the erase.
  EXPECT_EQ(performance->PRF_STAT, 'L');
  // Only the places and points of this segment's slot go.
  const store::ParRecord entry = Entry();
  EXPECT_EQ(entry.PAR_PLACEn[0], 0);
  EXPECT_EQ(entry.PAR_POINTn[0], 0);
  EXPECT_EQ(entry.PAR_PLACEn[1], 2);
  store::ScpRecord segment{};
  ASSERT_EQ(store::ScpAccess(1, store::ACCESS_READ, &segment), 0);
  // The segment's state is reset along with its marks: its status, its start and the current start
  // number in the shared block.
  EXPECT_EQ(segment.SCP_STAT, 'C');
  EXPECT_EQ(segment.SCP_START, 1);
  EXPECT_EQ(block::Live->CurrentStartNumber, 0);
  EXPECT_NE(log_.find("Erase Segement scores ST2026-Senior Men-Qualifying Round"),
            std::string::npos);
}

TEST_F(EraseScores, NoKeepsEverything) {
  driver_.ExpectBox("Delete results", ui::kIdNo);
  // Answering No also returns 0, as a segment was chosen; callers cannot conclude from 0 that the
  // results are gone.
  EXPECT_EQ(EraseSegmentScores(), 0);
  EXPECT_STREQ(Performance()->PRF_XTCEnn[0], "3A");
  EXPECT_EQ(Entry().PAR_PLACEn[1], 2);
}

TEST_F(EraseScores, CancelledChoiceLoadsNothing) {
  driver_.OnDialog("SELECT_SCP", [this](ui::Window* d) { driver_.Click(d, ui::kIdCancel); });
  // The first script answers the first choice; cancel it through a second call.
  driver_.ExpectBox("Delete results", ui::kIdNo);
  EXPECT_EQ(EraseSegmentScores(), 0);
  // Only a cancelled chooser gives -1, and no confirmation is queued for this call, since the
  // question is not reached.
  EXPECT_EQ(EraseSegmentScores(), -1);
}

}  // namespace
}  // namespace skx::setup
