#include "support/run_command.h"

#include <sys/wait.h>

#include <cstdio>

#include "platform/os/paths.h"
#include "support/build_folders.h"

namespace skx::support {

CommandOutput RunCommand(const std::string& command) {
  CommandOutput run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string ToolPath(const std::string& tool) { return BuildPath("tools/" + tool + "/" + tool); }

CommandOutput RunTool(const std::string& tool, const std::string& arguments) {
  return RunCommand(ShellPath(ToolPath(tool)) + " " + arguments + " 2>/dev/null");
}

std::string ShellPath(const std::string& path) { return ShellQuoted(os::NativePath(path)); }

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

}  // namespace skx::support
