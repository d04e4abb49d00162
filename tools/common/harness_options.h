// The command line every harness takes: --workdir DIR, --set Section.Key=Value
// and --switch /Name (both repeatable), the tool's own options, and the
// remaining arguments. Values and arguments become program texts
// (Windows-1252), as the program's own command line does. Most of them name
// files and folders (the data folder, tables, input and output files), and a
// name is taken as written or refused, never turned into another name: an
// argument the program cannot hold exactly ("dł") is refused unless the tool
// declares it a text (a formula, a field's value), which takes the nearest
// letters as every text the program reads.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace skx::harness {

// Options of one tool beyond the common ones.
struct ExtraOptions {
  std::vector<std::string> flags;          // e.g. "--no-save"
  std::vector<std::string> valued;         // e.g. "--judges", which takes the next argument
  std::vector<std::string> repeated = {};  // valued options that may come several times
  std::vector<std::string> texts = {};     // valued options whose values are texts, not names
  // Whether the remaining argument at index (among args, as given so far
  // and converted) is a text, not a name.
  std::function<bool(const std::vector<std::string>& args, size_t index)> textArg = {};
};

struct Options {
  std::string workdir;  // empty: the current folder
  // "Section.Key=Value" as given (UTF-8): a value is written into the INI
  // file as the user would write it there, and read as such a line is.
  std::vector<std::string> settings;
  std::vector<std::string> switches;         // "/Name"
  std::vector<std::string> args;             // the remaining arguments, in order
  std::map<std::string, std::string> extra;  // the tool's own options given ("" for a flag)
  std::map<std::string, std::vector<std::string>> lists;  // repeated options, in order
  // Why a name given cannot be used (the first such, naming it as written);
  // empty when every name can.
  std::string refusal;

  bool Has(const std::string& option) const { return extra.count(option) != 0; }
  // Whether the switch was passed, spelt exactly so, as the program reads it.
  bool HasSwitch(const std::string& name) const;
};

// False on a usage error: an option without its value, or an option the
// tool does not take; or, with options->refusal, a name the program cannot
// hold.
[[nodiscard]] bool ParseOptions(int argc, char** argv, const ExtraOptions& extra, Options* options);

}  // namespace skx::harness
