// Plays a parsed scenario on a link that stands: sends, waits, and checks
// the received lines in order. Every line received is written to the
// transcript when it arrives, whether a step looks at it or not; a step
// that expects a line takes the oldest one no step has taken yet.
#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "common/peer_link.h"
#include "received_lines.h"
#include "scenario.h"

namespace judges_sim {

using SimLink = skx::harness::PeerLink;
using skx::harness::LinkMode;
using skx::harness::LinkPlan;

inline constexpr int kExitDone = 0;
inline constexpr int kExitExpectation = 1;  // a line differed, did not come, or the link broke
inline constexpr int kExitTrouble = 2;      // the transcript or the link itself failed

class ScenarioPlayer {
 public:
  ScenarioPlayer(SimLink* link, Transcript* transcript);

  // The exit code; anything but kExitDone with the reason in *message
  // ("scenario line N: ...").
  int Play(const std::vector<Step>& steps, std::string* message);

 private:
  using Clock = std::chrono::steady_clock;
  enum class Pumped { kLine, kTimedOut, kClosed, kFailed };

  // Reads until the deadline passes or the link closes, or, with wantLine,
  // until a line is waiting (at once when one already is). With
  // hangUpCloses a terminal side closed by the program counts as closed.
  Pumped Pump(Clock::time_point deadline, bool wantLine, bool hangUpCloses = false);
  std::string Trouble() const;
  int Run(const Step& step, std::string* message);
  int TakeLine(const Step& step, Clock::time_point deadline, ReceivedLine* line,
               std::string* message);
  int Elapsed() const;

  SimLink* link_;
  Transcript* transcript_;
  Clock::time_point start_;
  LineAssembler assembler_;
  std::deque<ReceivedLine> waiting_;
  bool closed_ = false;
  bool transcriptFailed_ = false;
};

}  // namespace judges_sim
