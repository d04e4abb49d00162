// The program-wide folders of one run of the tool: the working folder with
// its INI file (--workdir, --set) and the data folder given as argument.
#pragma once

#include <string>
#include <vector>

namespace datafolder_tool {

struct Options {
  std::string workdir;                // program text; empty = the current folder
  std::vector<std::string> settings;  // "Section.Key=Value"
  std::vector<std::string> switches;  // "/Name"
  std::vector<std::string> args;      // command and its arguments (program texts)
};

// Parses the arguments; false on a usage error.
bool ParseOptions(int argc, char** argv, Options* options);

// Sets WorkingFolder, IniFilePath (a copy with the --set overrides when
// there are any) and DataFolder (relative to the working folder). False
// when the INI copy cannot be written.
bool SetUpFolders(const Options& options, const std::string& dataFolder);

// Removes the INI copy of SetUpFolders, if any.
void CleanUp();

}  // namespace datafolder_tool
