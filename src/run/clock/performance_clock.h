// The performance clock of the run window: counting a performance up,
// counting a warm-up or a start period down, pause, stop, clear and
// corrections, and the clock step of every tick. The clock keeps its values
// in the live score record (ClockState, the start times, ClockText, ...) and
// reaches the window, the scoreboard and the feed through a ClockPort.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/block/live_score_record.h"
#include "core/store/records.h"

namespace skx::run {

// What the clock asks of the run window.
class ClockPort {
 public:
  virtual ~ClockPort() = default;
  virtual void Letter(char letter) = 0;  // a scoreboard letter
  virtual void Mirror(int command) = 0;  // the button to the backup instance
  virtual void MirrorTimeCorrection(int32_t seconds) = 0;
  virtual void TerminalBroadcast(int code) = 0;
  virtual void SendClock() = 0;  // the feed's clock message
  virtual void EnableControl(int control, bool enabled) = 0;
  virtual void SetField(int control, const char* text) = 0;
  virtual const char* FieldText(int control) = 0;
  virtual void SelfCommand(int command) = 0;  // the window gives itself a command
  virtual void ArmCalculations() = 0;         // Time + arms the interim and live scores
  // 1 from the start of a performance, 0 once it is stopped; the base values
  // are due again either way.
  virtual void SetPerformanceInProgress(char inProgress) = 0;
  virtual bool JudgesOff() = 0;
};

// Seconds after which a counting clock stops by itself.
inline constexpr int32_t LONGEST_PERFORMANCE = 540;
// A warm-up countdown switches judges that are off on with this many seconds left.
inline constexpr int32_t JUDGES_ON_BEFORE_END = 65;
inline constexpr int32_t SYNCHRO_COUNTDOWN = 60;
inline constexpr int32_t SHORT_COUNTDOWN = 30;

class PerformanceClock {
 public:
  PerformanceClock(block::LiveScoreRecord& live, ClockPort& port) : live_(live), port_(port) {}

  // The loaded category and segment, and the performance that is skated now.
  void SetSegment(const store::CatRecord* category, const store::ScpRecord* segment) {
    category_ = category;
    segment_ = segment;
  }
  void SetPerformance(store::PrfRecord* performance) { performance_ = performance; }
  void SetSecondHalfView(int secondHalfView) { secondHalfView_ = secondHalfView; }

  // Runs a clock command (1900, 1901, 1903, 1904, 3073, 3074, 3075); false
  // for any other command. "T: Adjust" needs its dialog: the window runs it
  // and then calls FinishAdjust.
  bool Command(int command);

  void TimePlus();
  void TimeMinus();
  void CountUpNow();
  void ShortCountdown();
  void Pause();
  void Stop();
  void Clear();
  // After the correction dialog: mirrors and applies TimeCorrectionSeconds
  // (0 after Cancel) and shows the clock.
  void FinishAdjust();
  void ApplyTimeCorrection(int32_t seconds);

  // The clock step of a tick. true when the countdown handed over to the
  // count-up and the rest of the tick is to be skipped.
  bool Step(int32_t nowMs);

  void ShowIdleControls();
  void ShowRunningControls();

  int32_t ElapsedSeconds = 0;
  int32_t CountdownRemaining = 0;
  int32_t TimeCorrectionSeconds = 0;

 private:
  void StepCountUp(int32_t nowMs);
  bool StepCountdown(int32_t nowMs);
  void EnableControls(const int* controls, size_t count, bool enabled);

  block::LiveScoreRecord& live_;
  ClockPort& port_;
  const store::CatRecord* category_ = nullptr;
  const store::ScpRecord* segment_ = nullptr;
  store::PrfRecord* performance_ = nullptr;
  int secondHalfView_ = 0;
};

}  // namespace skx::run
