/*
 * Runs the clock as a state machine over the live record: commands set the state and the start
 * times, and Step turns these into seconds and text on every tick. A start command leaves the
 * state at started, and the first step makes it running. Pausing folds the time into the record's
 * ElapsedSeconds, so resuming needs a fresh start time. The record's ClockText also remembers what
 * was shown last, and a step sends the clock only when that text changes. When a step has to stop
 * or hand over the clock, it asks the window for the command instead of changing over itself.
 */
#include "run/clock/performance_clock.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "core/util/text_copy.h"
#include "run/clock/clock_ids.h"
#include "run/clock/clock_time.h"
#include "setup/schedule/warm_up_defaults.h"

namespace skx::run {

namespace {

// ClockState: a count-up is positive, a countdown the same states negated.
constexpr int16_t kCleared = 0;
constexpr int16_t kStarted = 1;
constexpr int16_t kRunning = 2;
constexpr int16_t kPaused = 3;
constexpr int16_t kStopped = 4;

// ClockAction, what the feed's clock message reports.
constexpr char kActionStarted = 1;
constexpr char kActionHalted = 3;
constexpr char kActionCleared = 4;

constexpr const char* kClearedClockText = "    ";
constexpr char kSynchronizedType = 'T';

constexpr int kIdleEnabled[] = {CMD_TIME_PLUS, CMD_TIME_MINUS, CMD_CLOCK_ADJUST, CMD_COUNT_UP_NOW,
                                CMD_SHORT_COUNTDOWN};
constexpr int kIdleDisabled[] = {CMD_CLOCK_PAUSE, CMD_CLOCK_STOP, CMD_CLOCK_CLEAR};
constexpr int kRunningEnabled[] = {CMD_CLOCK_PAUSE, CMD_CLOCK_STOP};
constexpr int kRunningDisabled[] = {CMD_TIME_PLUS,    CMD_TIME_MINUS,   CMD_CLOCK_CLEAR,
                                    CMD_CLOCK_ADJUST, CMD_COUNT_UP_NOW, CMD_SHORT_COUNTDOWN};
// CMD_COUNT_UP_NOW and CMD_SHORT_COUNTDOWN are not listed because ShowRunningControls switched
// them off at the start; Clear brings them back through ShowIdleControls.
constexpr int kStoppedDisabled[] = {CMD_TIME_PLUS, CMD_TIME_MINUS, CMD_CLOCK_PAUSE, CMD_CLOCK_STOP,
                                    CMD_CLOCK_ADJUST};

}  // namespace

bool PerformanceClock::Command(int command) {
  switch (command) {
    case CMD_TIME_PLUS:
      TimePlus();
      return true;
    case CMD_TIME_MINUS:
      TimeMinus();
      return true;
    case CMD_COUNT_UP_NOW:
      CountUpNow();
      return true;
    case CMD_SHORT_COUNTDOWN:
      ShortCountdown();
      return true;
    case CMD_CLOCK_PAUSE:
      Pause();
      return true;
    case CMD_CLOCK_STOP:
      Stop();
      return true;
    case CMD_CLOCK_CLEAR:
      Clear();
      return true;
    default:
      return false;
  }
}

void PerformanceClock::EnableControls(const int* controls, size_t count, bool enabled) {
  for (size_t i = 0; i < count; ++i) port_.EnableControl(controls[i], enabled);
}

void PerformanceClock::ShowIdleControls() {
  port_.TerminalBroadcast(TERMINAL_BUTTONS);
  EnableControls(kIdleEnabled, std::size(kIdleEnabled), true);
  EnableControls(kIdleDisabled, std::size(kIdleDisabled), false);
}

void PerformanceClock::ShowRunningControls() {
  port_.TerminalBroadcast(TERMINAL_BUTTONS);
  EnableControls(kRunningEnabled, std::size(kRunningEnabled), true);
  EnableControls(kRunningDisabled, std::size(kRunningDisabled), false);
}

// Starts a cleared clock or resumes a paused one. The start time is replaced in every state, so a
// call while counting would drop the seconds since the last start; ShowRunningControls therefore
// disables the button.
void PerformanceClock::TimePlus() {
  port_.ArmCalculations();
  live_.ClockStartTime = TimeOfDayMs();
  if (live_.ClockState == kCleared) {
    if (secondHalfView_ == 1) port_.Letter('?');
    port_.SetField(FIELD_LAST_DURATION, " ");
    port_.SetField(FIELD_LAST_CLEAR_TIME, " ");
    live_.ClockAction = kActionStarted;
    live_.ClockState = kStarted;
    // A correction typed while the clock was cleared is where the count starts.
    live_.CountdownSeconds = live_.ElapsedSeconds;
    // Stored as whole seconds since midnight, while the live record keeps milliseconds.
    if (performance_) performance_->PRF_STRTIM = live_.ClockStartTime / 1000;
    FormatClockText(live_.ClockText, live_.CountdownSeconds);
  } else if (live_.ClockState == kPaused) {
    live_.ClockState = kRunning;  // ElapsedSeconds still holds the time before the pause
  }
  if (!live_.ClockContinues) port_.SetPerformanceInProgress(1);
  port_.Letter('+');
  ShowRunningControls();
  port_.Mirror(CMD_TIME_PLUS);
}

void PerformanceClock::TimeMinus() {
  port_.Mirror(CMD_TIME_MINUS);
  live_.CountdownStartTime = TimeOfDayMs();
  if (live_.ClockState == -kPaused) {
    // Pause left the remaining seconds in ElapsedSeconds, and corrections were added there. With
    // 200 left and a correction of 30, the countdown resumes with a length of 230. The zero keeps
    // that value from being used again as a typed length.
    if (live_.ElapsedSeconds != 0) {
      live_.CountdownSeconds = std::abs(live_.ElapsedSeconds);
      live_.ElapsedSeconds = 0;
    }
    live_.ClockState = -kRunning;
  } else if (live_.ClockState == kCleared) {
    live_.ClockAction = kActionStarted;
    // The default length is set first so that a typed correction can replace it below. Without a
    // category, or without a segment for other types, the previous length stays.
    if (category_ && category_->CAT_TYPE == kSynchronizedType) {
      live_.CountdownSeconds = SYNCHRO_COUNTDOWN;
    } else if (category_ && segment_) {
      live_.CountdownSeconds = setup::DefaultWarmUpSeconds(*category_, *segment_);
    }
    if (live_.ElapsedSeconds != 0) {  // a correction typed before is the length
      // The sign of the correction is dropped: -30 and 30 both give a countdown of 30 seconds.
      live_.CountdownSeconds = std::abs(live_.ElapsedSeconds);
      live_.ElapsedSeconds = 0;
    }
    FormatClockText(live_.ClockText, live_.CountdownSeconds);
    live_.ClockState = -kStarted;
  }
  port_.Letter('-');
  ShowRunningControls();
}

void PerformanceClock::CountUpNow() {
  live_.ClockStartTime = TimeOfDayMs();
  live_.ClockAction = kActionStarted;
  // ClockContinues makes Stop leave the performance in progress and Clear leave the last duration
  // alone. In this class only Clear resets it.
  live_.ClockContinues = 1;
  live_.ClockState = kStarted;
  live_.CountdownSeconds = 0;
  port_.Letter('+');
  ShowRunningControls();
}

void PerformanceClock::ShortCountdown() {
  live_.CountdownStartTime = TimeOfDayMs();
  live_.ClockAction = kActionStarted;
  // Here the flag also makes StepCountdown go over to the count-up at zero instead of stopping,
  // and keeps the countdown out of the feed.
  live_.ClockContinues = 1;
  live_.ClockState = -kStarted;
  live_.CountdownSeconds = SHORT_COUNTDOWN;
  ShowRunningControls();
}

void PerformanceClock::Pause() {
  port_.Mirror(CMD_CLOCK_PAUSE);
  const int32_t now = TimeOfDayMs();
  if (live_.ClockState < kStarted) {
    // ElapsedSeconds holds the seconds left after a paused countdown, but the seconds counted
    // after a paused count-up. The sign of the state tells which, and only the matching start
    // button is enabled to resume.
    live_.ElapsedSeconds = CountdownSeconds(live_, now);
    live_.ClockState = -kPaused;
    port_.EnableControl(CMD_TIME_MINUS, true);
  } else {
    // Stretches add up because TimePlus renews the start time: paused at 100 seconds, resumed and
    // paused again 20 seconds later, the record holds 120.
    live_.ElapsedSeconds = ClockElapsedSeconds(live_, now);
    live_.ClockState = kPaused;
    port_.EnableControl(CMD_TIME_PLUS, true);
  }
  port_.Letter('*');
  port_.TerminalBroadcast(TERMINAL_BUTTONS);
  port_.EnableControl(CMD_CLOCK_PAUSE, false);
  port_.EnableControl(CMD_CLOCK_STOP, true);
  port_.EnableControl(CMD_CLOCK_CLEAR, false);
  port_.EnableControl(CMD_CLOCK_ADJUST, true);
}

void PerformanceClock::Stop() {
  port_.Mirror(CMD_CLOCK_STOP);
  if (live_.ClockState < kStarted) {
    live_.ClockState = -kStopped;
  } else {
    if (live_.ClockState == kRunning) {
      ElapsedSeconds = ClockElapsedSeconds(live_, TimeOfDayMs());
      if (secondHalfView_ == 1) port_.Letter('$');
    } else {
      // A paused clock already holds its total. Computing it again from the old start time would
      // count the stretch twice: paused at 100 and stopped 30 seconds later, it would give 230.
      ElapsedSeconds = live_.ElapsedSeconds;
    }
    live_.ClockState = kStopped;
    if (performance_) performance_->PRF_DURTIM = ElapsedSeconds;
    FormatClockText(live_.ClockText, ElapsedSeconds);
  }
  // A count-up that follows a start period does not end the performance.
  if (!live_.ClockContinues) port_.SetPerformanceInProgress(0);
  port_.Letter(',');
  port_.TerminalBroadcast(TERMINAL_BUTTONS);
  EnableControls(kStoppedDisabled, std::size(kStoppedDisabled), false);
  // Within this class only Stop enables Clear, so a running or paused clock has to be stopped
  // first.
  port_.EnableControl(CMD_CLOCK_CLEAR, true);
}

void PerformanceClock::Clear() {
  port_.Mirror(CMD_CLOCK_CLEAR);
  if (live_.ClockState < kStarted || live_.ClockContinues) {
    live_.ClockContinues = 0;
  } else {
    // Keep the duration just measured and when it was cleared in view.
    port_.SetField(FIELD_LAST_DURATION, live_.ClockText);
    char timeOfDay[16];
    CopyText(timeOfDay, port_.FieldText(FIELD_TIME_OF_DAY));
    port_.SetField(FIELD_LAST_CLEAR_TIME, timeOfDay);
  }
  CopyText(live_.ClockText, kClearedClockText);
  live_.ClockAction = kActionCleared;
  port_.SetField(FIELD_CLOCK, live_.ClockText);
  live_.ClockState = kCleared;
  // A leftover value would be taken by the next start as a typed correction.
  live_.ElapsedSeconds = 0;
  TimeCorrectionSeconds = 0;
  port_.Letter('/');
  ShowIdleControls();
}

void PerformanceClock::FinishAdjust() {
  port_.MirrorTimeCorrection(TimeCorrectionSeconds);
  ApplyTimeCorrection(TimeCorrectionSeconds);
  // Reset after use so that the same correction cannot be applied twice.
  TimeCorrectionSeconds = 0;
  port_.SetField(FIELD_CLOCK, live_.ClockText);
}

void PerformanceClock::ApplyTimeCorrection(int32_t seconds) {
  live_.ElapsedSeconds += seconds;
  // Both counts move, whichever direction is in use: the paused steps format CountdownRemaining or
  // the member ElapsedSeconds, and an unchanged one would put the old time back on the clock.
  CountdownRemaining += seconds;
  ElapsedSeconds = live_.ElapsedSeconds;
  FormatClockText(live_.ClockText, ElapsedSeconds);
}

bool PerformanceClock::Step(int32_t nowMs) {
  if (live_.ClockState > kCleared) {
    StepCountUp(nowMs);
    return false;
  }
  if (live_.ClockState < kCleared) return StepCountdown(nowMs);
  return false;
}

void PerformanceClock::StepCountUp(int32_t nowMs) {
  if (live_.ClockState == kStarted || live_.ClockState == kRunning) {
    ElapsedSeconds = ClockElapsedSeconds(live_, nowMs);
    live_.ClockState = kRunning;
  } else {
    live_.ClockAction = kActionHalted;
  }
  char text[sizeof live_.ClockText];
  FormatClockText(text, ElapsedSeconds);
  // Several ticks fall within one second; comparing the texts limits the messages to one for each
  // new text.
  if (std::strcmp(text, live_.ClockText) != 0) {
    CopyText(live_.ClockText, text);
    port_.SendClock();
    // The scoreboard marks every new second of the program's second half.
    const int16_t secondHalf = segment_ ? segment_->SCP_OFPT2H : 0;
    if (secondHalf > 0 && ElapsedSeconds >= secondHalf) port_.Letter('K');
  }
  // The limit itself is still shown: 540 seconds read 9.00, and the stop is requested at 541. A
  // paused clock is left alone.
  if (live_.ClockState == kRunning && ElapsedSeconds > LONGEST_PERFORMANCE) {
    port_.SelfCommand(CMD_CLOCK_STOP);
  }
}

bool PerformanceClock::StepCountdown(int32_t nowMs) {
  bool toStop = false;
  if (live_.ClockState == -kStarted) {
    // The first step shows the full length without looking at the time; counting down begins with
    // the next one.
    CountdownRemaining = live_.CountdownSeconds;
    live_.ClockState = -kRunning;
  } else if (live_.ClockState == -kRunning) {
    CountdownRemaining = CountdownSeconds(live_, nowMs);
    if (CountdownRemaining < 1) {
      if (live_.ClockContinues) {
        port_.SelfCommand(CMD_COUNT_UP_NOW);
        // Leaves before the text is formatted, so the zero of a start period is neither shown nor
        // sent.
        return true;
      }
      toStop = true;
    }
  } else {
    live_.ClockAction = kActionHalted;
  }
  char text[sizeof live_.ClockText];
  FormatClockText(text, CountdownRemaining);
  if (std::strcmp(text, live_.ClockText) != 0) {
    CopyText(live_.ClockText, text);
    if (!live_.ClockContinues) port_.SendClock();
    // Inside the text comparison, so the ticks that find 0.00 already shown do not ask for the
    // stop again.
    if (toStop) port_.SelfCommand(CMD_CLOCK_STOP);
    if (live_.ClockState == -kRunning && port_.JudgesOff() &&
        CountdownRemaining == JUDGES_ON_BEFORE_END) {
      port_.SelfCommand(CMD_JUDGES_ON);
    }
  }
  return false;
}

}  // namespace skx::run
