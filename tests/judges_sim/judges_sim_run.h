// judges-sim started by a test: in the background, with its ready file.
#pragma once

#include <string>

#include "support/background_tool.h"

namespace judges_sim {

// One simulator run in the background.
class Sim : public skx::support::BackgroundTool {
 public:
  explicit Sim(const std::string& arguments) : BackgroundTool("judges-sim", arguments) {}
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
// ... then the simulator's marks arrive, the referee's confirmation last, then
// 1st Score, and the competition closes.
inline const std::string kScoreFirstShortProgramSkater = std::string(kOpenFirstShortProgramSkater) +
                                                         "expect-log \"FromIVR >F151<\" 60000\n"
                                                         "press 2001\n"
                                                         "wait 1000\n"
                                                         "press 2\n"
                                                         "box \"Close Competition\" Yes\n";

using skx::support::WaitForReady;

// The walk-through's two skaters as segment-tool shows them once both are
// scored (the same marks, so the same row but their names); a text saying
// what failed otherwise.
std::string WalkThroughScores(const std::string& work);
inline constexpr const char* kWalkThroughScored =
    "STNUM\tPAR_ID\tNAME\tTES\tPCS\tDED\tPOINTS\tPLACE\tTPOINT\tTPLACE\n"
    "1\t1\tLukas Gruber\t858\t3633\t0\t4491\t1\t4491\t1\n"
    "2\t2\tMikko Laine\t858\t3633\t0\t4491\t1\t4491\t1\n";

}  // namespace judges_sim
