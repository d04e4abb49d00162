// The command line of element-tool: --workdir, --set and --switch as every
// harness takes them, and the working folder, INI file and data folder they
// give.
#pragma once

#include <string>
#include <vector>

namespace element_tool {

struct Options {
  std::string workdir;                // program text; empty = the current folder
  std::vector<std::string> settings;  // "Section.Key=Value"
  std::vector<std::string> switches;  // "/Name"
  std::vector<std::string> args;      // the remaining arguments (program texts)
};

// False on a usage error.
bool ParseOptions(int argc, char** argv, Options* options);

// Sets WorkingFolder, IniFilePath (a temporary copy carrying the --set
// overrides when there are any), DataFolder and the program switches. False
// when a setting is malformed or the INI copy cannot be written.
bool ApplyOptions(const Options& options, const std::string& dataFolder);

// Removes the temporary INI copy, if any.
void CleanUp();

}  // namespace element_tool
