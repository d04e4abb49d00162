// The state of the run window while a segment is run. There is one run
// window at most, so there is one state; it is reset each time the window
// opens.
#pragma once

#include <cstdint>
#include <memory>

#include "core/block/live_score_record.h"
#include "core/store/records.h"
#include "run/clock/performance_clock.h"

namespace skx::ui {
struct Window;
}

namespace skx::run {

inline constexpr int RUN_MODE_MANUAL = 1;
inline constexpr int RUN_MODE_SCORING_SYSTEM = 2;

struct RunState {
  int RunMode = 0;
  bool RunQuiet = false;
  bool ElsArmed = false, LiveTesArmed = false;
  int32_t ElsInterval = 0, LiveTesInterval = 0;
  int32_t ElsCountdown = 0, LiveTesCountdown = 0;
  char PerformanceInProgress = 0;
  bool BaseValuesDirty = false, ElementListDirty = false, DeductionsDirty = false;
  bool FirstScoreGiven = false;
  bool JudgesOff = false;
  int NameCountdownCount = 0;
  const store::PctRecord* LastScoredPerson = nullptr;
  int SecondHalfView = 0;
  bool RunningTimeLinesActive = false;

  ui::Window* RunWindow = nullptr;
  ui::Window* CalcResultWindow = nullptr;
  ui::Window* ElementListWindow = nullptr;

  // Copies of the live record: at the end of the last tick, after the last
  // interim calculation.
  std::unique_ptr<block::LiveScoreRecord> PreviousTick = std::make_unique<block::LiveScoreRecord>();
  std::unique_ptr<block::LiveScoreRecord> ElsSnapshot = std::make_unique<block::LiveScoreRecord>();
};

// The state of the open (or last) run window.
RunState& Run();

}  // namespace skx::run
