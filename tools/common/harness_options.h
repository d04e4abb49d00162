// The command line every harness takes: --workdir DIR, --set Section.Key=Value
// and --switch /Name (both repeatable), the tool's own options, and the
// remaining arguments. Values and arguments become program texts
// (Windows-1252), as the program's own command line does.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace skx::harness {

// Options of one tool beyond the common ones.
struct ExtraOptions {
  std::vector<std::string> flags;          // e.g. "--no-save"
  std::vector<std::string> valued;         // e.g. "--judges", which takes the next argument
  std::vector<std::string> repeated = {};  // valued options that may come several times
};

struct Options {
  std::string workdir;                       // empty: the current folder
  std::vector<std::string> settings;         // "Section.Key=Value"
  std::vector<std::string> switches;         // "/Name"
  std::vector<std::string> args;             // the remaining arguments, in order
  std::map<std::string, std::string> extra;  // the tool's own options given ("" for a flag)
  std::map<std::string, std::vector<std::string>> lists;  // repeated options, in order

  bool Has(const std::string& option) const { return extra.count(option) != 0; }
  // Whether the switch was passed, spelt exactly so, as the program reads it.
  bool HasSwitch(const std::string& name) const;
};

// False on a usage error: an option without its value, or an option the
// tool does not take.
[[nodiscard]] bool ParseOptions(int argc, char** argv, const ExtraOptions& extra, Options* options);

}  // namespace skx::harness
