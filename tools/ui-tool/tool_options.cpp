#include "tool_options.h"

#include "common/harness.h"
#include "core/settings/settings.h"
#include "program/startup/command_line.h"
#include "script.h"

namespace ui_tool {
namespace {

constexpr const char* kDefaultSwitches = "/datadir:data";
constexpr const char* kDefaultDataFolder = "data";

}  // namespace

bool ParseOptions(int argc, char** argv, skx::harness::Harness* harness, Options* options,
                  std::string* error) {
  if (!harness->Parse(argc, argv, {{"--fake-clock", "--help"}, {"--timeout"}})) {
    *error = "an unknown option, or an option without its value";
    return false;
  }
  const skx::harness::Options& common = harness->options();
  options->help = common.Has("--help");
  options->fakeClock = common.Has("--fake-clock");
  if (common.Has("--timeout") &&
      (!ParseInt(common.extra.at("--timeout"), &options->timeoutSeconds) ||
       options->timeoutSeconds <= 0)) {
    *error = "--timeout takes a number of seconds";
    return false;
  }
  if (options->help) return true;
  if (common.args.size() != 1) {
    *error = "one script is needed";
    return false;
  }
  options->script = common.args[0];
  options->workdir = common.workdir;
  options->commandLine = kDefaultSwitches;
  if (!common.switches.empty()) {
    options->commandLine.clear();
    for (const std::string& s : common.switches)
      options->commandLine += (options->commandLine.empty() ? "" : " ") + s;
  }
  if (!common.settings.empty()) {
    std::string data = skx::DataDirWord(options->commandLine.c_str());
    if (data.empty()) data = kDefaultDataFolder;
    if (!harness->SetUpFolders(data)) {
      *error = "the --set overrides cannot be applied";
      return false;
    }
    options->iniFile = skx::IniFilePath;
  }
  return true;
}

}  // namespace ui_tool
