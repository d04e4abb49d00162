#include "judges_sim_run.h"

namespace judges_sim {

skx::support::CommandOutput RunSim(const std::string& arguments) { return Sim(arguments).Wait(); }

}  // namespace judges_sim
