// Running a command line or one of the harness tools, as a test sees it: what
// it wrote to standard output and its exit code.
#pragma once

#include <string>

namespace skx::support {

struct CommandOutput {
  std::string out;        // standard output
  int status = -1;        // exit code; -1 when it could not run or was killed
  bool timedOut = false;  // it still ran when its time was up, and was ended
};

// Runs the command line through the shell (redirections allowed).
CommandOutput RunCommand(const std::string& command);

// The same for the seconds given at most: a command that still runs then
// (a program waiting for a user that never comes) is ended with everything
// it started, and the result says so, with what it wrote until then.
CommandOutput RunCommandFor(const std::string& command, int seconds);

// The path of a harness tool built with the tests ("element-tool"), as
// program text like every path of the build (support/build_folders.h).
std::string ToolPath(const std::string& tool);

// Runs the tool with the arguments (a shell text); standard error is
// discarded, so only the tool's output is read.
CommandOutput RunTool(const std::string& tool, const std::string& arguments);

// text in single quotes for the shell, as it stands: a command line is native
// text (UTF-8), as the shell hands it on.
std::string ShellQuoted(const std::string& text);

// A program path (Windows-1252, as TempFolder gives it) in single quotes for
// the shell, in its native spelling.
std::string ShellPath(const std::string& path);

}  // namespace skx::support
