// The command line of verify-tool: --workdir and --set as every harness
// takes them, and the working folder, INI file and data folder they give.
#pragma once

#include <string>
#include <vector>

namespace verify_tool {

struct Options {
  std::string workdir;                // empty = the current folder
  std::vector<std::string> settings;  // "Section.Key=Value"
  std::vector<std::string> args;      // the remaining arguments
};

// False on a usage error.
bool ParseOptions(int argc, char** argv, Options* options);

// Sets WorkingFolder, DataFolder and IniFilePath; with --set overrides the
// INI file is a temporary copy carrying them, so the user's file stays as it
// is. False when a setting is malformed or the copy cannot be written.
bool ApplyOptions(const Options& options, const std::string& dataFolder);

// Removes the temporary INI copy, if any.
void CleanUp();

}  // namespace verify_tool
