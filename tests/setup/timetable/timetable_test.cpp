#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/uitest/driver.h"
#include "platform/xbase/table.h"
#include "setup/scenario_folder.h"
#include "setup/timetable/anonymous_plan.h"
#include "setup/timetable/participant_count_dialog.h"
#include "setup/timetable/starting_order_plan.h"
#include "setup/timetable/timetable_rows.h"

namespace skx::setup {
namespace {

int32_t Hms(int h, int m, int s = 0) { return h * 3600 + m * 60 + s; }

std::string HmsText(int32_t seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                seconds % 60);
  return text;
}

TEST(Timetable, WrapAtMidnight) {
  EXPECT_EQ(WrapDaySeconds(0), 0);
  EXPECT_EQ(WrapDaySeconds(86399), 86399);
  EXPECT_EQ(WrapDaySeconds(86400), 0);
  EXPECT_EQ(WrapDaySeconds(86400 + 61), 61);
  EXPECT_EQ(WrapDaySeconds(-5), -5);
}

// The small event's tables with segment 1 (schedule row 1) as the loaded
// segment; the tests give it entries, warm-up groups and schedule times.
class TimetablePlan : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    block::Live->LoadedSegmentId = 1;
    block::CurrentSegment = &block::LoadedSegments[0];
    *block::CurrentSegment = store::ScpRecord{};
    block::CurrentSegment->SCP_ID = 1;
    ASSERT_EQ(store::TimAccess(1, store::ACCESS_READ, &schedule_), 0);
    schedule_.TIM_BEGTIM = Hms(10, 0);
    schedule_.TIM_WARMUP = Hms(0, 6);
    schedule_.TIM_INTROD = Hms(0, 1);
    schedule_.TIM_PERFOR = Hms(0, 3);
    schedule_.TIM_JUDFST = 30;
    schedule_.TIM_JUDLST = 30;
    schedule_.TIM_LSTWGR = 0;
    schedule_.TIM_JDW = 'F';
    schedule_.TIM_INTCAT = 'a';
    schedule_.TIM_NUMPAR = 13;
    for (auto& slot : schedule_.TIM_RAGNMn) slot = 0;
    schedule_.TIM_RAGNMn[0] = 2;
    schedule_.TIM_RESDRn[0] = Hms(0, 10);
    schedule_.TIM_LGSTWG = 0;
  }

  void Store() {
    ASSERT_EQ(store::TimAccess(schedule_.TIM_ID, store::ACCESS_WRITE, &schedule_), 0);
  }

  static void Groups(std::vector<int16_t> sizes) {
    for (auto& size : block::CurrentSegment->SCP_WUGnn) size = 0;
    for (size_t g = 0; g < sizes.size(); ++g) block::CurrentSegment->SCP_WUGnn[g] = sizes[g];
  }

  // Loaded entries in starting order: start numbers 1, 2, ... with the
  // groups and entry statuses given.
  static void Entries(std::vector<int16_t> groups, std::string statuses) {
    block::Live->EntryCount = static_cast<int16_t>(groups.size());
    for (size_t k = 0; k < groups.size(); ++k) {
      block::StartOrder[k].row = static_cast<int16_t>(k);
      block::Entries[k] = store::ParRecord{};
      block::Entries[k].PAR_ID = static_cast<int32_t>(100 + k);
      block::Entries[k].PAR_STAT = statuses[k];
      block::Performances[k] = store::PrfRecord{};
      block::Performances[k].PRF_STNUM = groups[k] > 0 ? static_cast<int16_t>(k + 1) : 0;
      block::Performances[k].PRF_STGNUM = groups[k];
      block::Performances[k].PRF_STAT = 'L';
      block::Performances[k].PRF_DANCE = 'X';
    }
  }

  // The segment's timetable in TTM_SORT order, one text a row:
  // "P3 10:15:30-10:19:30 g1" (start number for performances) or
  // "W 10:00:00-10:07:00 g1".
  static std::vector<std::string> Rows() {
    std::vector<store::TtmRecord> rows;
    xbase::Table* table = store::TtmTable;
    table->SelectTag(-1);
    for (table->Top(); !table->Eof(); table->Skip(1)) {
      store::TtmRecord row{};
      if (table->Deleted() || store::TtmAccess(-1, store::ACCESS_READ, &row) != 0) continue;
      if (row.SCP_ID == 1) rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end(),
              [](const auto& a, const auto& b) { return a.TTM_SORT < b.TTM_SORT; });
    std::vector<std::string> texts;
    for (const auto& row : rows) {
      std::string text(1, row.TTM_TYPE);
      if (row.TTM_TYPE == 'P') text += std::to_string(row.PER_STNUM);
      text += " " + HmsText(row.TTM_BEGTIM) + "-" + HmsText(row.TTM_ENDTIM) + " g" +
              std::to_string(row.PER_STGNUM);
      texts.push_back(text);
    }
    return texts;
  }

  static store::TimRecord Stored(int32_t timId) {
    store::TimRecord row{};
    EXPECT_EQ(store::TimAccess(timId, store::ACCESS_READ, &row), 0);
    return row;
  }

  store::TimRecord schedule_{};
};

// 13 participants in groups of 4, 4 and 5, a resurfacing of ten minutes
// after group 2: each warm-up lasts 7:00 and 0:30 follow it, each
// performance 4:00.
const std::vector<std::string> kThirteen = {
    "W 10:00:00-10:07:00 g1",   "P1 10:07:30-10:11:30 g1",  "P2 10:11:30-10:15:30 g1",
    "P3 10:15:30-10:19:30 g1",  "P4 10:19:30-10:23:30 g1",  "W 10:23:30-10:30:30 g2",
    "P5 10:31:00-10:35:00 g2",  "P6 10:35:00-10:39:00 g2",  "P7 10:39:00-10:43:00 g2",
    "P8 10:43:00-10:47:00 g2",  "R 10:47:00-10:57:00 g2",   "W 10:57:00-11:04:00 g3",
    "P9 11:04:30-11:08:30 g3",  "P10 11:08:30-11:12:30 g3", "P11 11:12:30-11:16:30 g3",
    "P12 11:16:30-11:20:30 g3", "P13 11:20:30-11:24:30 g3",
};

TEST_F(TimetablePlan, ThirteenParticipantsWithAResurfacing) {
  Store();
  Groups({4, 4, 5});
  ASSERT_EQ(CalcStartingOrderSchedule(false), 0);
  EXPECT_EQ(Rows(), kThirteen);
  EXPECT_EQ(Stored(1).TIM_ENDTIM, Hms(11, 24, 30));
  // The same plan from the starting order, and a second run replaces the
  // first.
  Entries({1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3}, "AAAAAAAAAAAAA");
  ASSERT_EQ(BuildTimetable(), 0);
  EXPECT_EQ(Rows(), kThirteen);
}

TEST_F(TimetablePlan, JudgingGrowsByOneStepPerPerformance) {
  // 0:30 first and 1:30 last over ten participants: six seconds a step.
  schedule_.TIM_JUDLST = 90;
  schedule_.TIM_NUMPAR = 10;
  schedule_.TIM_WARMUP = 0;
  schedule_.TIM_RAGNMn[0] = 0;
  Store();
  Groups({10});
  ASSERT_EQ(CalcStartingOrderSchedule(false), 0);
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 10u);
  int32_t begin = Hms(10, 0);
  for (int k = 0; k < 10; ++k) {
    const int32_t end = begin + 30 + 180 + 30 + k * 6;
    EXPECT_EQ(rows[k],
              "P" + std::to_string(k + 1) + " " + HmsText(begin) + "-" + HmsText(end) + " g0")
        << k;
    begin = end;
  }
}

TEST_F(TimetablePlan, JudgingDuringTheWarmUpOverlapsTheNextGroup) {
  schedule_.TIM_JDW = 'T';
  schedule_.TIM_NUMPAR = 4;
  schedule_.TIM_RAGNMn[0] = 0;
  Store();
  Groups({2, 2});
  ASSERT_EQ(CalcStartingOrderSchedule(false), 0);
  // The second warm-up begins when the judging of P2 begins.
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"W 10:00:00-10:07:00 g1", "P1 10:07:30-10:11:30 g1",
                                      "P2 10:11:30-10:15:30 g1", "W 10:15:00-10:22:00 g2",
                                      "P3 10:22:30-10:26:30 g2", "P4 10:26:30-10:30:30 g2"}));
}

TEST_F(TimetablePlan, LaterPartAfterABreak) {
  // Groups 1 and 2 skate in the morning, group 3 after the break at 14:00;
  // the segment's second schedule row is the later part.
  schedule_.TIM_LGSTWG = 2;
  schedule_.TIM_BEGTI2 = Hms(14, 0);
  schedule_.TIM_RAGNMn[0] = 0;
  schedule_.TIM_NUMPAR = 13;
  Store();
  store::TimRecord later = schedule_;
  later.TIM_ID = 7;
  later.TIM_BEGTIM = Hms(13, 0);
  later.TIM_NUMPAR = 0;
  later.TIM_LGSTWG = 0;
  ASSERT_EQ(store::TimTable->AppendBlank(), 0);
  ASSERT_EQ(store::TimAccess(-1, store::ACCESS_WRITE, &later), 0);
  Groups({4, 4, 5});
  ASSERT_EQ(CalcStartingOrderSchedule(false), 0);
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 17u);
  EXPECT_EQ(rows[10], "B 10:47:00-14:00:00 g2");
  EXPECT_EQ(rows[11], "W 14:00:00-14:07:00 g3");
  EXPECT_EQ(rows[16], "P13 14:23:30-14:27:30 g3");
  const store::TimRecord earlier = Stored(1);
  EXPECT_EQ(earlier.TIM_NUMPAR, 8);
  EXPECT_EQ(earlier.TIM_ENDTIM, Hms(10, 47));
  later = Stored(7);
  EXPECT_EQ(later.TIM_NUMPAR, 5);
  EXPECT_EQ(later.TIM_BEGTIM, Hms(14, 0));
  EXPECT_EQ(later.TIM_ENDTIM, Hms(14, 27, 30));
  EXPECT_EQ(later.TIM_PERFOR, schedule_.TIM_PERFOR);

  // A later part due before the clock gets there: the break takes no time.
  schedule_ = Stored(1);
  schedule_.TIM_BEGTI2 = Hms(10, 30);
  Store();
  ASSERT_EQ(CalcStartingOrderSchedule(false), 0);
  EXPECT_EQ(Rows()[10], "B 10:47:00-10:47:00 g2");
}

TEST_F(TimetablePlan, PlanPastMidnightStartsFromZero) {
  schedule_.TIM_BEGTIM = Hms(23, 50);
  schedule_.TIM_NUMPAR = 4;
  schedule_.TIM_RAGNMn[0] = 0;
  Store();
  Groups({4});
  ASSERT_EQ(CalcStartingOrderSchedule(false), 0);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"W 23:50:00-23:57:00 g1", "P1 23:57:30-00:01:30 g1",
                                              "P2 00:01:30-00:05:30 g1", "P3 00:05:30-00:09:30 g1",
                                              "P4 00:09:30-00:13:30 g1"}));
  EXPECT_EQ(Stored(1).TIM_ENDTIM, Hms(0, 13, 30));
}

TEST_F(TimetablePlan, WithdrawnEntriesAndIntroductionOfTheLastGroup) {
  // Performance introductions of one minute for the last group only; the
  // third entry has withdrawn, the fifth is not in the starting order.
  schedule_.TIM_LSTWGR = 60;
  schedule_.TIM_INTCAT = 'c';
  schedule_.TIM_RAGNMn[0] = 0;
  schedule_.TIM_WARMUP = 0;
  Store();
  Entries({1, 1, 2, 2, 0}, "AARAA");
  ASSERT_EQ(BuildTimetable(), 0);
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"P1 10:00:00-10:04:00 g1", "P2 10:04:00-10:08:00 g1",
                                      "P3 00:00:00-00:00:00 g2", "P4 10:08:00-10:13:00 g2"}));
  // The performance rows carry the entry, its statuses and its dance.
  store::TtmRecord row{};
  store::TtmTable->SelectTag(-1);
  for (store::TtmTable->Top(); !store::TtmTable->Eof(); store::TtmTable->Skip(1)) {
    if (store::TtmAccess(-1, store::ACCESS_READ, &row) == 0 && row.PAR_ID == 102) break;
  }
  EXPECT_EQ(row.PAR_ID, 102);
  EXPECT_EQ(row.PAR_STAT, 'R');
  EXPECT_EQ(row.PRF_STAT, 'L');
  EXPECT_EQ(row.TTM_FLAG, 'X');
  EXPECT_EQ(Stored(1).TIM_ENDTIM, Hms(10, 13));

  // Entries without a status count as no active entry: the judging time
  // stays at its first value.
  schedule_.TIM_JUDLST = 90;
  schedule_.TIM_INTCAT = 'a';
  schedule_.TIM_LSTWGR = 0;
  Store();
  Entries({1, 1}, "  ");
  ASSERT_EQ(BuildTimetable(), 0);
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"P1 10:00:00-10:04:00 g1", "P2 10:04:00-10:08:00 g1"}));
  EXPECT_NE(log_.find("no active entry to spread the judging time over"), std::string::npos);
}

TEST_F(TimetablePlan, NoScheduleRowChangesNothing) {
  Store();
  Groups({4, 4, 5});
  ASSERT_EQ(CalcStartingOrderSchedule(false), 0);
  block::Live->LoadedSegmentId = 99;
  EXPECT_EQ(CalcStartingOrderSchedule(false), -1);
  EXPECT_EQ(BuildTimetable(), -1);
  block::Live->LoadedSegmentId = 1;
  EXPECT_EQ(Rows(), kThirteen);
}

TEST_F(TimetablePlan, CountsThatDoNotFitAreKeptInBounds) {
  // No participants: no performances and no division by zero.
  schedule_.TIM_NUMPAR = 0;
  schedule_.TIM_JUDLST = 90;
  Store();
  Groups({});
  ASSERT_EQ(CalcStartingOrderSchedule(false), 0);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(Stored(1).TIM_ENDTIM, Hms(10, 0));
  // More participants than 25 full groups hold: the plan keeps what they
  // hold and says so; no row names a group beyond 25.
  schedule_.TIM_NUMPAR = 110;
  schedule_.TIM_RAGNMn[0] = 0;
  Store();
  Groups(std::vector<int16_t>(25, 4));
  const size_t boxesBefore = logBoxes_.size();
  ASSERT_EQ(CalcStartingOrderSchedule(false), 0);
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 125u);  // 25 warm-ups and 100 performances
  EXPECT_EQ(rows[120].substr(0, 2), "W ");
  EXPECT_EQ(rows.back().substr(rows.back().size() - 4), " g25");
  ASSERT_EQ(logBoxes_.size(), boxesBefore + 1);
  EXPECT_NE(logBoxes_.back().find("110 participants do not fit into the 25 warm-up groups"),
            std::string::npos)
      << logBoxes_.back();
}

// The question for the number of participants before an anonymous plan.
class ParticipantCount : public TimetablePlan {
 protected:
  ui::testing::UiDriver driver_;
};

TEST_F(ParticipantCount, RefusesNumbersOutsideTheRange) {
  driver_.OnDialog("TIME_NUM_PAR", [&](ui::Window* d) {
    EXPECT_EQ(driver_.Text(d, 1001), "7");
    for (const char* wrong : {"0", "101", ""}) {
      ui::SetItemText(d, 1001, wrong);
      driver_.ExpectBox("from 1 to 100", ui::kIdOk, "Attention");
      driver_.Click(d, ui::kIdOk);
      EXPECT_TRUE(driver_.Focused(d, 1001));
    }
    ui::SetItemText(d, 1001, "");
    driver_.Type(d, 1001, "13");
    EXPECT_TRUE(driver_.Screenshot(d, folder_.path() + "/time_num_par.png"));
    driver_.Click(d, ui::kIdOk);
  });
  int32_t number = 7;
  EXPECT_EQ(AskParticipantCount(number), ui::kIdOk);
  EXPECT_EQ(number, 13);
  // Cancel ends whatever the field holds.
  driver_.OnDialog("TIME_NUM_PAR", [&](ui::Window* d) {
    ui::SetItemText(d, 1001, "0");
    driver_.Click(d, ui::kIdCancel);
  });
  EXPECT_EQ(AskParticipantCount(number), ui::kIdCancel);
  EXPECT_EQ(number, 13);
}

TEST_F(ParticipantCount, AskedPlanProposesActiveEntriesAndMayRegroup) {
  Store();
  Groups({4, 4, 5});
  ASSERT_EQ(CalcStartingOrderSchedule(false), 0);
  // Cancel: nothing is removed.
  Entries({1, 1, 1, 1, 1, 1}, "AAAARA");
  driver_.OnDialog("TIME_NUM_PAR", [&](ui::Window* d) {
    EXPECT_EQ(driver_.Text(d, 1001), "5");
    driver_.Click(d, ui::kIdCancel);
  });
  EXPECT_EQ(CalcStartingOrderSchedule(true), -1);
  EXPECT_EQ(Rows(), kThirteen);
  // OK with 7 and new warm-up groups (singles, largest group 6): 3 and 4.
  block::LoadedCategory->CAT_TYPE = 'S';
  block::LoadedCategory->CAT_LEVEL = 'S';
  block::CurrentSegment->SCP_TYPE = 'F';
  driver_.OnDialog("TIME_NUM_PAR", [&](ui::Window* d) {
    ui::SetItemText(d, 1001, "7");
    driver_.Click(d, ui::kIdOk);
  });
  driver_.ExpectBox("Recalculate warm-up groups?", ui::kIdYes, "Starting Order: Time Schedule");
  ASSERT_EQ(CalcStartingOrderSchedule(true), 0);
  store::ScpRecord segment{};
  ASSERT_EQ(store::ScpAccess(1, store::ACCESS_READ, &segment), 0);
  EXPECT_EQ(segment.SCP_WUGnn[0], 3);
  EXPECT_EQ(segment.SCP_WUGnn[1], 4);
  EXPECT_EQ(segment.SCP_WUGnn[2], 0);
  EXPECT_EQ(Stored(1).TIM_NUMPAR, 7);
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 10u);  // two warm-ups, seven performances, a resurfacing
  EXPECT_EQ(rows[9], "R 10:43:00-10:53:00 g2");
}

}  // namespace
}  // namespace skx::setup
