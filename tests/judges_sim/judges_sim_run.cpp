/*
 * Runs the simulator to its end, and reads the walk-through's scores back through segment-tool.
 */
#include "judges_sim_run.h"

namespace judges_sim {

skx::support::CommandOutput RunSim(const std::string& arguments) { return Sim(arguments).Wait(); }

std::string WalkThroughScores(const std::string& work) {
  const skx::support::CommandOutput segment = skx::support::RunTool(
      "segment-tool", "--workdir " + skx::support::ShellPath(work) + " data 1 1 2 --no-save");
  if (segment.status != 0) return "segment-tool failed: " + segment.out;
  // Cuts before the row of skater 3; without one, npos keeps the whole text.
  return segment.out.substr(0, segment.out.find("3\t3\t"));
}

}  // namespace judges_sim
