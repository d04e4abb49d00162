/*
 * Checks the operations on a segment's panel of judges: filling empty seats with test judges,
 * clearing seats, the nation check, and copying a panel to the segments of a category. A panel
 * lives in parallel arrays of person ids, nations and out marks, indexed by seat from 0. The
 * fixture replaces the service that creates persons with one that logs the name and writes to the
 * scenario's person table. Most changes stay in the record in memory; the copy also writes to the
 * segment table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/store/accessors.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/store/table_handles.h"
#include "core/util/text_copy.h"
#include "platform/xbase/table.h"
#include "setup/events_panels/judges_panel.h"
#include "setup/events_panels/panel_services.h"
#include "setup/scenario_folder.h"

namespace skx::setup {
namespace {

// The small event's segments 1-6 share a panel of nine judges (persons 17
// to 25), the referee (26) and two of the technical panel.
class JudgesPanel : public testing::SmallEventTest {
 protected:
  void SetUp() override {
    SmallEventTest::SetUp();
    // The new person must be appended before the write, because id -1 addresses the current
    // record. The id is set in the record first, so that the stored person and the seat agree.
    old_ = SetPanelServices({[this](store::PctRecord& person) {
                               created_.push_back(person.PCT_CNAME);
                               const int32_t id = store::LastPctId() + 1;
                               person.PCT_ID = id;
                               (void)store::PctTable->AppendBlank();
                               (void)store::PctAccess(-1, store::ACCESS_WRITE, &person);
                               return id;
                             },
                             {}});
    ASSERT_EQ(store::ScpAccess(1, store::ACCESS_READ, segment_.get()), 0);
  }
  // The installed service captures this fixture, so the old services must return before it is
  // destroyed.
  void TearDown() override {
    SetPanelServices(old_);
    SmallEventTest::TearDown();
  }

  // Reads a fresh copy from the table, which shows what was really stored. It uses EXPECT because
  // ASSERT cannot be used in a function that returns a value.
  std::unique_ptr<store::ScpRecord> Segment(int32_t id) {
    auto s = std::make_unique<store::ScpRecord>();
    EXPECT_EQ(store::ScpAccess(id, store::ACCESS_READ, s.get()), 0);
    return s;
  }

  PanelServices old_;
  std::vector<std::string> created_;
  std::unique_ptr<store::ScpRecord> segment_ = std::make_unique<store::ScpRecord>();
};

TEST_F(JudgesPanel, TestJudgesFillOnlyTheEmptySeatsOfThePlannedNumber) {
  ClearPanelSeats(*segment_, PANEL_SEATS);
  segment_->SCP_JIDnn[1] = 20;
  CopyText(segment_->SCP_JNATnn[1], sizeof segment_->SCP_JNATnn[1], "ITA");
  // Names and nations go by seat, not by the number of judges created: with seat 2 taken, seat 3
  // gets Judge No 3 and the third nation, RSA. The result counts the two filled seats. The ids are
  // 29 and 30 because the last person of the scenario is 28.
  EXPECT_EQ(InsertTestJudges(*segment_, 3), 2);
  EXPECT_EQ(created_, (std::vector<std::string>{"Judge No 1", "Judge No 3"}));
  EXPECT_EQ(segment_->SCP_JIDnn[0], 29);
  EXPECT_STREQ(segment_->SCP_JNATnn[0], "RUS");
  EXPECT_EQ(segment_->SCP_JIDnn[1], 20);
  EXPECT_STREQ(segment_->SCP_JNATnn[1], "ITA");
  EXPECT_EQ(segment_->SCP_JIDnn[2], 30);
  EXPECT_STREQ(segment_->SCP_JNATnn[2], "RSA");
  EXPECT_EQ(segment_->SCP_JIDnn[3], 0);
  store::PctRecord judge{};
  ASSERT_EQ(store::PctAccess(30, store::ACCESS_READ, &judge), 0);
  EXPECT_STREQ(judge.PCT_TYPE, "PER");
  EXPECT_STREQ(judge.PCT_AFUNCT, "JDG");
  EXPECT_STREQ(judge.PCT_SNAME, "JUDGE  3");
  EXPECT_STREQ(judge.PCT_NAT, "RSA");
}

// The nation list has fourteen codes: a planned number beyond them (up to the
// 22 seats, or any number typed) fills fourteen seats and reads no further.
TEST_F(JudgesPanel, MorePlannedJudgesThanTestNationsFillFourteenSeats) {
  // 15 is the first number beyond the list, 22 is the whole panel, and 30000 is beyond the seat
  // arrays too.
  for (int planned : {15, 22, 30000}) {
    ClearPanelSeats(*segment_, PANEL_SEATS);
    created_.clear();
    EXPECT_EQ(InsertTestJudges(*segment_, planned), TEST_JUDGE_NATIONS) << planned;
    EXPECT_EQ(created_.size(), 14u);
    EXPECT_STREQ(segment_->SCP_JNATnn[13], "FIN");
    for (int seat = TEST_JUDGE_NATIONS; seat < PANEL_SEATS; ++seat) {
      EXPECT_EQ(segment_->SCP_JIDnn[seat], 0) << seat;
      EXPECT_STREQ(segment_->SCP_JNATnn[seat], "") << seat;
    }
  }
}

TEST_F(JudgesPanel, WithoutCreationTheSeatKeepsOnlyTheNation) {
  // Without a creation service no person id can be given, yet the seat gets its nation and is
  // counted in the result. TearDown still puts back the services saved in SetUp.
  SetPanelServices({});
  ClearPanelSeats(*segment_, PANEL_SEATS);
  EXPECT_EQ(InsertTestJudges(*segment_, 1), 1);
  EXPECT_EQ(segment_->SCP_JIDnn[0], 0);
  EXPECT_STREQ(segment_->SCP_JNATnn[0], "RUS");
}

TEST_F(JudgesPanel, DeletingTheJudgesKeepsTheRefereeTheTechnicalPanelAndTheOperators) {
  segment_->SCP_JOUTnn[3] = 1;
  segment_->SCP_JIDnn[21] = 28;
  // Only the judges' seats at the front are cleared, in all three arrays. The referee at index 15,
  // the technical panel from 16 on and the operator at index 21 lie behind them.
  ClearPanelSeats(*segment_, PANEL_JUDGE_SEATS);
  for (int seat = 0; seat < PANEL_JUDGE_SEATS; ++seat) {
    EXPECT_EQ(segment_->SCP_JIDnn[seat], 0);
    EXPECT_EQ(segment_->SCP_JOUTnn[seat], 0);
    EXPECT_STREQ(segment_->SCP_JNATnn[seat], "");
  }
  EXPECT_EQ(segment_->SCP_JIDnn[15], 26);
  EXPECT_STREQ(segment_->SCP_JNATnn[17], "GBR");
  EXPECT_EQ(segment_->SCP_JIDnn[21], 28);
}

// A warning needs both a type of J, W or O and a seat with a nation other than QEV. An empty
// nation does not count, and neither does a missing type.
TEST_F(JudgesPanel, NationCheckForCompetitionsOfNeutralJudges) {
  struct Case {
    char type;
    const char* nation;
    bool warn;
  };
  const Case cases[] = {{'J', "GER", true},  {'W', "GER", true},  {'O', "GER", true},
                        {'J', "QEV", false}, {'J', "", false},    {'P', "GER", false},
                        {'X', "GER", false}, {'\0', "GER", false}};
  for (const Case& c : cases) {
    ClearPanelSeats(*segment_, PANEL_SEATS);
    // The nation under test sits at index 20 and QEV at index 0, so the check must look past the
    // first seat and beyond the judges.
    CopyText(segment_->SCP_JNATnn[20], sizeof segment_->SCP_JNATnn[20], c.nation);
    CopyText(segment_->SCP_JNATnn[0], sizeof segment_->SCP_JNATnn[0], "QEV");
    EXPECT_EQ(PanelNeedsNationCheck(c.type, *segment_), c.warn) << c.type << " " << c.nation;
  }
}

TEST_F(JudgesPanel, CopyAsksOnlyForOtherSegmentsWithJudges) {
  // Free skating (3) has an empty judges' panel: it takes the copy unasked
  // and keeps its judges' order.
  auto free = Segment(3);
  ClearPanelSeats(*free, JUDGE_SEATS);
  CopyText(free->SCP_RJORD, sizeof free->SCP_RJORD, "21");
  ASSERT_EQ(store::ScpAccess(3, store::ACCESS_WRITE, free.get()), 0);
  auto shortProgram = Segment(2);
  CopyText(shortProgram->SCP_RJORD, sizeof shortProgram->SCP_RJORD, "312");
  ASSERT_EQ(store::ScpAccess(2, store::ACCESS_WRITE, shortProgram.get()), 0);

  ClearPanelSeats(*segment_, PANEL_SEATS);
  segment_->SCP_JIDnn[0] = 29;
  CopyText(segment_->SCP_JNATnn[0], sizeof segment_->SCP_JNATnn[0], "QEV");
  segment_->SCP_NJUDGP = 1;
  std::vector<std::string> asked;
  // The result 3 counts segments 1, 2 and 3. Segment 1 is not asked about, and segment 3 has no
  // judges to lose, so the question comes up for the Short Program alone.
  EXPECT_EQ(CopyPanelToCategory(*segment_, 1, 1,
                                [&](const char* name) {
                                  asked.emplace_back(name);
                                  return true;
                                }),
            3);
  EXPECT_EQ(asked, (std::vector<std::string>{"Short Program"}));
  for (int32_t id : {1, 2, 3}) {
    auto s = Segment(id);
    EXPECT_EQ(s->SCP_JIDnn[0], 29) << id;
    EXPECT_STREQ(s->SCP_JNATnn[0], "QEV") << id;
    // The source has no referee, and this emptiness is copied too: the whole panel is replaced,
    // not merged.
    EXPECT_EQ(s->SCP_JIDnn[15], 0) << id;
    EXPECT_EQ(s->SCP_NJUDGP, 1) << id;
  }
  // A judges' order belongs to the judges it was made for, so it is cleared where a filled panel
  // was replaced and kept where there was none.
  EXPECT_STREQ(Segment(2)->SCP_RJORD, "");
  EXPECT_STREQ(Segment(3)->SCP_RJORD, "21");
  // Junior Women's segments are another category's.
  EXPECT_EQ(Segment(4)->SCP_JIDnn[0], 17);

  // Declined, a segment keeps its panel.
  EXPECT_EQ(CopyPanelToCategory(*Segment(4), 1, 1, [](const char*) { return false; }), 1);
  EXPECT_EQ(Segment(2)->SCP_JIDnn[0], 29);
  // Segment 1 takes the panel without a question here as well, so it now has judge 17 of segment 4
  // and is the one counted.
  EXPECT_EQ(Segment(1)->SCP_JIDnn[0], 17);
  // 99 matches nothing, which gives -1 even though the callback would agree.
  EXPECT_EQ(CopyPanelToCategory(*segment_, 99, 1, [](const char*) { return true; }), -1);
}

}  // namespace
}  // namespace skx::setup
