// Command line of segment-tool and the program-wide folders of one run:
// the working folder with its INI file (--workdir, --set) and the data
// folder given as first argument.
#pragma once

#include <string>
#include <vector>

namespace segment_tool {

struct Options {
  std::string workdir;                // empty = the current folder
  std::vector<std::string> settings;  // "Section.Key=Value"
  std::vector<std::string> switches;  // "/Name"
  std::vector<std::string> args;      // DATADIR EVT_ID CAT_ID SCP_ID
  bool save = true;                   // --no-save clears it
  std::string judges;                 // --judges REPORT: print that report's judges' rows
};

// False on a usage error.
bool ParseOptions(int argc, char** argv, Options* options);

// Sets WorkingFolder, IniFilePath (a temporary copy carrying the --set
// overrides when there are any) and DataFolder. False when that fails.
bool SetUpFolders(const Options& options);

// Removes the temporary INI copy, if any.
void CleanUpFolders();

}  // namespace segment_tool
