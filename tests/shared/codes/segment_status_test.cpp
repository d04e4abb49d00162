/*
 * Checks GetSegmentStatus against the time-schedule table of the small event. The first test
 * stores letters in five schedule rows and reads them back by segment number; the second asks for
 * segments that have no row, then for a table that is not open.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "setup/scenario_folder.h"
#include "shared/codes/segment_status.h"

namespace skx::olympic {
namespace {

class SegmentStatus : public testing::SmallEventTest {};

TEST_F(SegmentStatus, LetterOfTheSegmentsScheduleRow) {
  struct Case {
    int32_t timId, segmentId;
    char stored;
  };
  // Time-schedule rows are numbered apart from their segments.
  const Case cases[] = {{1, 1, 'g'}, {3, 2, 'h'}, {5, 3, 'l'}, {2, 4, 'e'}, {4, 5, 'p'}};
  // All rows are written before any lookup, so mixing up the two numbers shows: segment 2 must
  // give 'h' from row 3, while row 2 holds 'e'.
  for (const Case& c : cases) {
    auto row = std::make_unique<store::TimRecord>();
    ASSERT_EQ(store::TimAccess(c.timId, store::ACCESS_READ, row.get()), 0);
    row->TIM_STATUS = c.stored;
    ASSERT_EQ(store::TimAccess(c.timId, store::ACCESS_WRITE, row.get()), 0);
  }
  for (const Case& c : cases) EXPECT_EQ(GetSegmentStatus(c.segmentId), c.stored) << c.segmentId;
  EXPECT_EQ(GetSegmentStatus(6), 'c');  // as scheduled in the scenario
}

TEST_F(SegmentStatus, SegmentWithoutRowAndScheduleNotOpen) {
  EXPECT_EQ(GetSegmentStatus(99), 'a');
  EXPECT_EQ(GetSegmentStatus(0), 'a');
  xbase::Table* saved = store::TimTable;
  // The handle is shared state; EXPECT rather than ASSERT below lets a failed check still reach
  // the line that puts it back.
  store::TimTable = nullptr;
  EXPECT_EQ(GetSegmentStatus(1), static_cast<char>(255));
  store::TimTable = saved;
}

}  // namespace
}  // namespace skx::olympic
