/*
 * Builds shell commands for the run-tick benchmark and for ui-tool on the folder it keeps, quoting
 * each path with ShellPath. Standard error is merged into standard output, so the returned output
 * also explains a failed run.
 */
#include "support/championship_folder.h"

#include "support/build_folders.h"

namespace skx::support {

CommandOutput MakeChampionshipFolder(const std::string& workdir) {
  return RunCommand(ShellPath(BuildPath("bench/run_tick/run_tick_bench")) + " --ticks 1 --keep " +
                    ShellPath(workdir) + " 2>&1");
}

CommandOutput RunUiToolOnChampionshipFolder(const std::string& workdir, const std::string& script) {
  return RunCommand(ShellPath(ToolPath("ui-tool")) + " --timeout 100 --fake-clock --workdir " +
                    ShellPath(workdir) + " --switch /datadir:data " + ShellPath(script) + " 2>&1");
}

}  // namespace skx::support
