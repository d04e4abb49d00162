// judges-sim started by a test: in the background, with its ready file.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "support/run_command.h"

namespace judges_sim {

// One simulator run in the background; its standard error goes with its
// standard output, so a failed run shows its message.
class Sim {
 public:
  explicit Sim(const std::string& arguments);
  ~Sim();
  Sim(const Sim&) = delete;
  Sim& operator=(const Sim&) = delete;
  // True once the simulator has ended.
  bool Done() const { return done_; }
  const skx::support::CommandOutput& Wait();

 private:
  skx::support::CommandOutput result_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

skx::support::CommandOutput RunSim(const std::string& arguments);

// ui-tool steps for a program whose judges' line runs to the simulator: the
// small event's short program opens in the run window on its first skater.
inline constexpr const char* kOpenFirstShortProgramSkater =
    "menu 40010\n"
    "select 1094 1\n"
    "press 1\n"
    "select 1090 0\n"
    "press 1\n"
    "window RUNEVENT\n";
// ... then the simulator's marks arrive, then 1st Score, and the competition
// closes.
inline const std::string kScoreFirstShortProgramSkater = std::string(kOpenFirstShortProgramSkater) +
                                                         "wait 4000\n"
                                                         "press 2001\n"
                                                         "wait 1000\n"
                                                         "press 2\n"
                                                         "box \"Close Competition\" Yes\n";

// The first line of the ready file, once the simulator has written it;
// empty when it never came.
std::string WaitForReady(const std::string& path);

}  // namespace judges_sim
