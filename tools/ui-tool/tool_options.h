// The command line of ui-tool.
#pragma once

#include <string>
#include <vector>

namespace ui_tool {

struct Options {
  std::string workdir;                // program text; empty = the current folder
  std::vector<std::string> settings;  // "Section.Key=Value"
  std::vector<std::string> switches;  // "/Name", as given
  bool fakeClock = false;
  int timeoutSeconds = 0;  // 0: the default
  bool help = false;
  std::string script;  // file, or "-" for standard input
};

// False with *error on a usage error.
[[nodiscard]] bool ParseOptions(int argc, char** argv, Options* options, std::string* error);

}  // namespace ui_tool
