// The command line of ui-tool: the harness options every tool takes, and
// its own.
#pragma once

#include <cstdint>
#include <string>

namespace skx::harness {
class Harness;
}

namespace ui_tool {

struct Options {
  std::string workdir;      // program text; empty = the current folder
  std::string commandLine;  // the program's switches (default /datadir:data)
  std::string iniFile;      // the INI copy carrying the --set overrides; empty: none
  bool fakeClock = false;
  // --program-affinity: the program keeps its own affinity (the first
  // processor unless a /affinity switch is given); else it runs on all.
  bool programAffinity = false;
  // --draw-seed N: the random draws repeat for the same N; -1: not given.
  int64_t drawSeed = -1;
  int timeoutSeconds = 0;  // 0: the default
  // --screen WxH[,V]: the primary screen's size and the desktop's width
  // (default W); 0: the offscreen platform's own screen.
  int screenWidth = 0;
  int screenHeight = 0;
  int desktopWidth = 0;
  // --dpi N: the dots per inch the dialog fonts are sized by; 0: 96.
  int dpi = 0;
  bool help = false;
  std::string script;  // file, or "-" for standard input
};

// False with *error on a usage error or an INI copy that cannot be made;
// the copy lives as long as harness.
[[nodiscard]] bool ParseOptions(int argc, char** argv, skx::harness::Harness* harness,
                                Options* options, std::string* error);

}  // namespace ui_tool
