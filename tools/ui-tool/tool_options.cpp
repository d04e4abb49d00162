/*
 * Turns the command line into Options in two stages. The harness first splits the arguments, then
 * each option of the tool's own is checked and stored, and the first bad value ends the parse with
 * a message. After that the script, the program's switches and, when settings are overridden, the
 * INI copy are worked out.
 */
#include "tool_options.h"

#include <cstdio>

#include "common/harness.h"
#include "core/settings/settings.h"
#include "program/startup/command_line.h"
#include "script.h"

namespace ui_tool {
namespace {

// Names the same folder as kDefaultDataFolder, so the two have to change together.
constexpr const char* kDefaultSwitches = "/datadir:data";
constexpr const char* kDefaultDataFolder = "data";
// The --dpi message spells out both limits and has to follow any change here.
constexpr int kLowestDpi = 72;
constexpr int kHighestDpi = 480;

// "WxH" or "WxH,V", every number above 0.
bool ParseScreen(const std::string& text, Options* options) {
  int w = 0, h = 0, v = 0;
  char rest = 0;
  // The final %c catches text after the third number: "800x600,1600" reads 3 items,
  // "800x600,1600x" reads 4 and is refused.
  const int read = std::sscanf(text.c_str(), "%dx%d,%d%c", &w, &h, &v, &rest);
  // Without a desktop width the desktop is as wide as the screen: "800x600" gives 800. A given one
  // may not be narrower than the screen.
  if (read == 2) v = w;
  if ((read != 2 && read != 3) || w <= 0 || h <= 0 || v < w) return false;
  options->screenWidth = w;
  options->screenHeight = h;
  options->desktopWidth = v;
  return true;
}

}  // namespace

bool ParseOptions(int argc, char** argv, skx::harness::Harness* harness, Options* options,
                  std::string* error) {
  if (!harness->Parse(argc, argv,
                      {{"--fake-clock", "--help", "--program-affinity"},
                       {"--timeout", "--screen", "--draw-seed", "--dpi"}})) {
    *error = "an unknown option, or an option without its value";
    return false;
  }
  const skx::harness::Options& common = harness->options();
  options->help = common.Has("--help");
  options->fakeClock = common.Has("--fake-clock");
  options->programAffinity = common.Has("--program-affinity");
  if (common.Has("--timeout") &&
      (!ParseInt(common.extra.at("--timeout"), &options->timeoutSeconds) ||
       options->timeoutSeconds <= 0)) {
    *error = "--timeout takes a number of seconds";
    return false;
  }
  int seed = 0;
  if (common.Has("--draw-seed")) {
    if (!ParseInt(common.extra.at("--draw-seed"), &seed) || seed < 0) {
      *error = "--draw-seed takes a number from 0";
      return false;
    }
    options->drawSeed = seed;
  }
  if (common.Has("--screen") && !ParseScreen(common.extra.at("--screen"), options)) {
    *error = "--screen takes WIDTHxHEIGHT or WIDTHxHEIGHT,DESKTOPWIDTH";
    return false;
  }
  if (common.Has("--dpi") && (!ParseInt(common.extra.at("--dpi"), &options->dpi) ||
                              options->dpi < kLowestDpi || options->dpi > kHighestDpi)) {
    *error = "--dpi takes the dots per inch, 72 to 480";
    return false;
  }
  // Help needs no script, so it returns before the script is asked for, though after the option
  // values were checked.
  if (options->help) return true;
  if (common.args.size() != 1) {
    *error = "one script is needed";
    return false;
  }
  options->script = common.args[0];
  options->workdir = common.workdir;
  options->commandLine = kDefaultSwitches;
  // Any given switch replaces the default as a whole, so /datadir:data is not kept beside it.
  if (!common.switches.empty()) {
    options->commandLine.clear();
    for (const std::string& s : common.switches)
      options->commandLine += (options->commandLine.empty() ? "" : " ") + s;
  }
  // Left to itself the program pins itself to the first processor, and runs
  // side by side would all crowd that one.
  if (!options->programAffinity && !skx::HasSwitch(options->commandLine.c_str(), "/affinity"))
    options->commandLine += std::string(" ") + skx::kEveryProcessorAffinity;
  // The folders are set up here only for overrides, and only once the command line is final,
  // because its data folder word decides which folder is used.
  if (!common.settings.empty()) {
    std::string data = skx::DataDirWord(options->commandLine.c_str());
    if (data.empty()) data = kDefaultDataFolder;
    if (!harness->SetUpFolders(data, false)) {
      *error = "the --set overrides cannot be applied";
      return false;
    }
    options->iniFile = skx::IniFilePath;
  }
  return true;
}

}  // namespace ui_tool
