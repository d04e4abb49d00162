// A competition block built by hand for the calculation tests: entries,
// persons and performances set field by field, no tables.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "core/block/competition_block.h"
#include "core/block/loaded_segment_state.h"
#include "core/util/text_copy.h"

namespace skx::scoring::testing {

// Base fixture that gives each test a fresh block with one current segment and no entries. Tests
// fill it through SeatJudges and AddEntry, then read an order back with Rows.
class BlockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Allocation and layout have to come first, because the lines below write through the block's
    // pointers.
    ASSERT_EQ(block::AllocateCompetitionBlock(), 0);
    block::ResetCompetitionBlock();
    block::LayOutCompetitionBlock();
    // Zeroing sets EntryCount to 0, so the first AddEntry fills row 0.
    std::memset(static_cast<void*>(block::Live), 0, sizeof *block::Live);
    block::RefereeIsJudge = 0;
    block::LoadedEvent->EVT_TYPE = 'T';
    block::LoadedEvent->EVT_CALCTM = 'A';
    block::LoadedCategory->CAT_TYPE = 'S';
    // Segment() is therefore slot 0 of LoadedSegments, and a change through either one shows in
    // the other.
    block::CurrentSegment = &block::LoadedSegments[0];
    Segment().SCP_ID = 11;
    Segment().SCP_TYPE = 'S';
    Segment().SCP_FACTOR = 100;
    Segment().SCP_CRFRGN = 10;
    Segment().SCP_ELFRH2 = 10;
    Segment().SCP_MPRIO = '0';
    for (int c = 0; c < 10; ++c) Segment().SCP_CRFRnn[c] = 100;
    for (int d = 0; d < 17; ++d) Segment().SCP_DEFRnn[d] = 100;
    for (int m = 0; m < 3; ++m) Segment().SCP_DEMJnn[m] = -1;
    block::Live->SegmentIndex = 0;
  }

  static store::ScpRecord& Segment() { return *block::CurrentSegment; }

  // Seats 1..judges get persons 101.. and JudgeCount / CountingJudgeCount.
  static void SeatJudges(int judges, int counting = -1) {
    for (int seat = 0; seat < judges; ++seat) Segment().SCP_JIDnn[seat] = 101 + seat;
    block::Live->JudgeCount = static_cast<int16_t>(judges);
    // The default of -1 lets all seated judges count. Passing 0 is different and means that none
    // do.
    block::Live->CountingJudgeCount = static_cast<int16_t>(counting < 0 ? judges : counting);
  }

  // Appends an entry with its performance; returns its index.
  static int AddEntry(const char* nation, const char* name, char entryStatus = 'A',
                      char performanceStatus = 'O', int16_t points = 0, int16_t startNumber = 0) {
    // The old count is the new row, and entry, person and performance share that index. Row 2 gets
    // PAR_ID 1002 and PCT_ID 2002.
    const int n = block::Live->EntryCount++;
    store::ParRecord& entry = block::Entries[n];
    entry.PAR_ID = 1000 + n;
    entry.PCT_ID = 2000 + n;
    entry.PAR_STAT = entryStatus;
    CopyText(entry.PAR_NAT, nation);
    CopyText(block::EntryPersons[n].PCT_FNAMEC, name);
    CopyText(block::EntryPersons[n].PCT_NAT, nation);
    // Each segment slot starts as 'M', so a test has to set another status for the slots it treats
    // as skated.
    for (char& status : entry.PAR_STATn) status = 'M';
    store::PrfRecord& performance = block::Performances[n];
    performance.PAR_ID = entry.PAR_ID;
    performance.PRF_STAT = performanceStatus;
    performance.PRF_POINTS = points;
    performance.PRF_STNUM = startNumber;
    return n;
  }

  // Rows of an order, first `count` items.
  template <typename Item>
  static std::vector<int> Rows(const Item* order, int count = -1) {
    // A negative count takes as many rows as there are entries.
    if (count < 0) count = block::Live->EntryCount;
    std::vector<int> rows;
    for (int k = 0; k < count; ++k) rows.push_back(order[k].row);
    return rows;
  }
};

}  // namespace skx::scoring::testing
