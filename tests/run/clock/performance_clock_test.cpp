/*
 * Runs the performance clock against a time source that stands still until a test moves it, and a
 * port that records what the clock asks for. A test sets the time with At, gives a command or a
 * Tick, and then reads the live record, the performance record and the port. The port hands the
 * clock's own commands straight back to it, so their effects are there when Tick returns. Tests
 * with several cases put a blank live record in place between them, which takes the clock back to
 * its cleared state.
 */
#include "run/clock/performance_clock.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/clock.h"
#include "run/clock/clock_ids.h"
#include "run/clock/clock_time.h"

namespace skx::run {
namespace {

// Records what the clock asks of the window; commands the clock gives itself
// run at once, as they do in the window.
class RecordingPort : public ClockPort {
 public:
  void Letter(char letter) override { letters += letter; }
  void Mirror(int command) override { mirrors.push_back(command); }
  void MirrorTimeCorrection(int32_t seconds) override { corrections.push_back(seconds); }
  void TerminalBroadcast(int) override {}
  void SendClock() override { ++clockMessages; }
  void EnableControl(int control, bool enabled) override { this->enabled[control] = enabled; }
  void SetField(int control, const char* text) override { fields[control] = text; }
  // Looking up a field that was never set creates it empty, so the clock gets a valid text and no
  // null. The pointer holds only until that field is set again.
  const char* FieldText(int control) override { return fields[control].c_str(); }
  void SelfCommand(int command) override {
    selfCommands.push_back(command);
    // Runs inside the clock step that gave the command, so the clock must cope with being called
    // again before Step returns. The pointer is null until SetUp has joined the two.
    if (clock) clock->Command(command);
  }
  void ArmCalculations() override { ++armed; }
  void SetPerformanceInProgress(char inProgress) override {
    // The flag arrives as the number 0 or 1 and is kept as a digit, so the calls 1, 1, 0 read
    // "110".
    inProgressCalls += char('0' + inProgress);
  }
  bool JudgesOff() override { return judgesOff; }

  PerformanceClock* clock = nullptr;
  std::string letters, inProgressCalls;
  std::vector<int> mirrors, selfCommands;
  std::vector<int32_t> corrections;
  std::map<int, bool> enabled;
  std::map<int, std::string> fields;
  int clockMessages = 0, armed = 0;
  bool judgesOff = false;
};

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    os::SetClockSource(&source_);
    At(10, 0, 0);
    // These three letters decide the length of the warm-up: with them TimeMinus counts down from
    // 360 seconds.
    category_->CAT_TYPE = 'S';
    category_->CAT_LEVEL = 'S';
    segment_->SCP_TYPE = 'S';
    clock_.SetSegment(category_.get(), segment_.get());
    clock_.SetPerformance(performance_.get());
    port_.clock = &clock_;
    std::snprintf(live_->ClockText, sizeof live_->ClockText, "%s", "    ");
  }
  // The source is a member of the fixture and ends with it, so the clock functions must let go of
  // the pointer first.
  void TearDown() override { os::SetClockSource(nullptr); }

  // The date stays the same, so going from 23:59:50 to 0:00:20 makes the time of day jump
  // backwards, which is just what the midnight test needs.
  void At(int hour, int minute, int second, int ms = 0) {
    os::LocalTime t;
    t.year = 2026;
    t.month = 12;
    t.day = 15;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    t.millisecond = ms;
    source_.Set(t);
  }
  // The clock step at the source's time.
  bool Tick() { return clock_.Step(TimeOfDayMs()); }

  os::FixedClock source_{os::LocalTime{}};
  std::unique_ptr<block::LiveScoreRecord> live_ = std::make_unique<block::LiveScoreRecord>();
  std::unique_ptr<store::CatRecord> category_ = std::make_unique<store::CatRecord>();
  std::unique_ptr<store::ScpRecord> segment_ = std::make_unique<store::ScpRecord>();
  std::unique_ptr<store::PrfRecord> performance_ = std::make_unique<store::PrfRecord>();
  RecordingPort port_;
  // Members are built in the order they are declared, so the live record and the port must stand
  // above the clock that is built from them.
  PerformanceClock clock_{*live_, port_};
};

TEST_F(ClockTest, StateTable) {
  struct Step {
    int command;  // 0: a tick
    int16_t state;
  };
  // Counting up uses the states 1 started, 2 running, 3 paused and 4 stopped; a countdown uses the
  // same numbers below zero, and 0 is cleared. The first tick turns 1 into 2, while resuming from
  // a pause goes to 2 directly.
  const std::vector<std::vector<Step>> walks = {
      {{CMD_TIME_PLUS, 1},
       {0, 2},
       {CMD_CLOCK_PAUSE, 3},
       {CMD_TIME_PLUS, 2},
       {CMD_CLOCK_STOP, 4},
       {0, 4},
       {CMD_CLOCK_CLEAR, 0}},
      {{CMD_TIME_PLUS, 1}, {CMD_CLOCK_STOP, 4}},
      {{CMD_TIME_MINUS, -1},
       {0, -2},
       {CMD_CLOCK_PAUSE, -3},
       {CMD_TIME_MINUS, -2},
       {CMD_CLOCK_STOP, -4},
       {CMD_CLOCK_CLEAR, 0}},
      {{CMD_SHORT_COUNTDOWN, -1}, {CMD_COUNT_UP_NOW, 1}, {CMD_CLOCK_CLEAR, 0}},
      {{CMD_TIME_MINUS, -1}, {CMD_CLOCK_PAUSE, -3}},
  };
  for (size_t w = 0; w < walks.size(); ++w) {
    *live_ = block::LiveScoreRecord{};
    for (const Step& step : walks[w]) {
      if (step.command == 0) {
        Tick();
      } else {
        ASSERT_TRUE(clock_.Command(step.command));
      }
      EXPECT_EQ(live_->ClockState, step.state) << "walk " << w << " command " << step.command;
    }
  }
  EXPECT_FALSE(clock_.Command(CMD_CLOCK_ADJUST));
}

TEST_F(ClockTest, CountUpPauseResumeStopClear) {
  clock_.TimePlus();
  // The start time is kept in seconds since midnight: 10 * 3600 = 36000.
  EXPECT_EQ(performance_->PRF_STRTIM, 36000);
  EXPECT_STREQ(live_->ClockText, "0.00");
  EXPECT_EQ(port_.armed, 1);
  EXPECT_EQ(port_.inProgressCalls, "1");
  At(10, 1, 10, 400);
  Tick();
  EXPECT_STREQ(live_->ClockText, "1.10");
  clock_.Pause();
  At(10, 1, 20);  // ten seconds later
  clock_.TimePlus();
  At(10, 1, 25);
  Tick();
  EXPECT_STREQ(live_->ClockText, "1.15");
  // The pause does not count: 70 seconds up to it and 5 after resuming make 75, though 85 have
  // passed since the start.
  EXPECT_EQ(clock_.ElapsedSeconds, 75);
  clock_.Pause();
  At(10, 3, 0);
  clock_.Stop();  // from the paused state: the paused time is the duration
  EXPECT_EQ(performance_->PRF_DURTIM, 75);
  // Start and resume each report 1 and the stop reports 0; the pauses report nothing.
  EXPECT_EQ(port_.inProgressCalls, "110");
  // Clear takes its time from this window field and not from the time source, which stands at
  // 10:03:00 here.
  port_.fields[FIELD_TIME_OF_DAY] = "10.03.05";
  clock_.Clear();
  EXPECT_EQ(port_.fields[FIELD_LAST_DURATION], "1.15");
  EXPECT_EQ(port_.fields[FIELD_LAST_CLEAR_TIME], "10.03.05");
  EXPECT_STREQ(live_->ClockText, "    ");
  EXPECT_EQ(live_->ClockAction, 4);
  EXPECT_EQ(port_.letters, "+*+*,/");
  EXPECT_EQ(port_.mirrors, (std::vector<int>{CMD_TIME_PLUS, CMD_CLOCK_PAUSE, CMD_TIME_PLUS,
                                             CMD_CLOCK_PAUSE, CMD_CLOCK_STOP, CMD_CLOCK_CLEAR}));
  EXPECT_TRUE(port_.enabled[CMD_TIME_PLUS]);
  EXPECT_FALSE(port_.enabled[CMD_CLOCK_CLEAR]);
}

TEST_F(ClockTest, MidnightBothWays) {
  At(23, 59, 50);
  clock_.TimePlus();
  At(0, 0, 20);
  Tick();
  // 20 seconds after midnight less 86390 at the start is -86370; adding a day of 86400 gives 30.
  EXPECT_EQ(clock_.ElapsedSeconds, 30);
  EXPECT_STREQ(live_->ClockText, "0.30");

  *live_ = block::LiveScoreRecord{};
  At(23, 59, 30);
  clock_.TimeMinus();  // a 6-minute warm-up (senior singles short program)
  EXPECT_EQ(live_->CountdownSeconds, 360);
  Tick();
  At(0, 4, 0);
  Tick();
  // From 23:59:30 to 0:04:00 are 270 seconds, which leaves 90 of the 360.
  EXPECT_EQ(clock_.CountdownRemaining, 90);
  At(0, 5, 30);
  Tick();
  EXPECT_EQ(live_->ClockState, -4);  // ended after midnight
}

TEST_F(ClockTest, AutomaticStopOnceAfterNineMinutes) {
  clock_.TimePlus();
  At(10, 9, 0);
  Tick();
  // Exactly 540 seconds is still allowed; the stop comes at 541. Further ticks find the clock
  // stopped and do not ask again.
  EXPECT_TRUE(port_.selfCommands.empty());
  At(10, 9, 1);
  Tick();
  At(10, 9, 2);
  Tick();
  Tick();
  EXPECT_EQ(port_.selfCommands, std::vector<int>{CMD_CLOCK_STOP});
  EXPECT_EQ(live_->ClockState, 4);
  EXPECT_EQ(performance_->PRF_DURTIM, 541);
}

TEST_F(ClockTest, StartPeriodHandsOverToCountUp) {
  clock_.ShortCountdown();
  EXPECT_EQ(port_.letters, "");  // no letter, not mirrored
  Tick();
  At(10, 0, 29, 500);
  Tick();
  // Half a second is left of the 30, and a countdown shows a begun second as a whole one.
  EXPECT_STREQ(live_->ClockText, "0.01");
  EXPECT_EQ(port_.clockMessages, 0);  // a start period sends no clock messages
  At(10, 0, 30, 100);
  EXPECT_TRUE(Tick());  // the rest of this tick is skipped
  EXPECT_EQ(port_.selfCommands, std::vector<int>{CMD_COUNT_UP_NOW});
  EXPECT_EQ(live_->ClockState, 1);
  EXPECT_EQ(port_.letters, "+");
  At(10, 1, 0, 100);
  Tick();
  EXPECT_STREQ(live_->ClockText, "0.30");
  clock_.Stop();
  EXPECT_EQ(port_.inProgressCalls, "");  // the performance goes on
  EXPECT_TRUE(port_.mirrors == std::vector<int>{CMD_CLOCK_STOP});
}

TEST_F(ClockTest, WarmUpSwitchesJudgesOnAtSixtyFiveSecondsOnly) {
  for (bool judgesOff : {true, false}) {
    *live_ = block::LiveScoreRecord{};
    port_.selfCommands.clear();
    port_.judgesOff = judgesOff;
    At(10, 0, 0);
    clock_.TimeMinus();
    Tick();
    // The warm-up lasts 360 seconds, so 65 are left at second 295. That second is ticked twice to
    // show that the command is given once.
    for (int left : {66, 65, 65, 64}) {
      At(10, 0, 360 - left);
      Tick();
    }
    EXPECT_EQ(port_.selfCommands.size(), judgesOff ? 1u : 0u);
  }
  EXPECT_EQ(live_->ClockState, -2);
}

TEST_F(ClockTest, SecondHalfLetterFromTheSegmentsTime) {
  for (int16_t secondHalf : {int16_t{120}, int16_t{0}}) {
    *live_ = block::LiveScoreRecord{};
    port_.letters.clear();
    segment_->SCP_OFPT2H = secondHalf;
    At(10, 0, 0);
    clock_.TimePlus();
    for (int s : {119, 120, 120, 121}) {
      At(10, s / 60, s % 60, 300);
      Tick();
    }
    // Both ticks within second 120 send the letter, so it comes twice; a segment time of 0 sends
    // none.
    EXPECT_EQ(port_.letters, secondHalf ? "+KK" : "+") << secondHalf;
  }
}

TEST_F(ClockTest, CorrectionWhileClearedStartsTheNextCount) {
  clock_.TimeCorrectionSeconds = 15;
  clock_.FinishAdjust();
  EXPECT_EQ(port_.corrections, std::vector<int32_t>{15});
  EXPECT_EQ(clock_.TimeCorrectionSeconds, 0);
  clock_.TimePlus();
  EXPECT_STREQ(live_->ClockText, "0.15");
  At(10, 0, 5);
  Tick();
  EXPECT_EQ(clock_.ElapsedSeconds, 20);

  *live_ = block::LiveScoreRecord{};
  clock_.ApplyTimeCorrection(-45);  // the sign does not matter for a countdown
  clock_.TimeMinus();
  // The correction takes the place of the usual 360 seconds and is not added to them.
  EXPECT_EQ(live_->CountdownSeconds, 45);
  EXPECT_EQ(live_->ElapsedSeconds, 0);
}

TEST(ClockTime, CorrectionFieldIsMinutesAndSeconds) {
  struct Case {
    int32_t field, seconds;
  };
  // The last two digits are seconds and those before them minutes: -230 is -(2 * 60 + 30) = -150.
  // Seconds above 59 are accepted, so 75 stays 75.
  for (const Case& c : {Case{130, 90}, Case{-5, -5}, Case{75, 75}, Case{0, 0}, Case{-230, -150}}) {
    EXPECT_EQ(CorrectionSecondsFromField(c.field), c.seconds) << c.field;
  }
  EXPECT_EQ(CorrectionFieldFromSeconds(90), 130);
  EXPECT_EQ(CorrectionFieldFromSeconds(-5), -5);
}

}  // namespace
}  // namespace skx::run
