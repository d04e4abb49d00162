#include "common/harness_options.h"

#include <algorithm>

#include "platform/os/paths.h"

namespace skx::harness {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

bool Options::HasSwitch(const std::string& name) const { return Contains(switches, name); }

bool ParseOptions(int argc, char** argv, const ExtraOptions& extra, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      options->args.push_back(os::ProgramPath(arg));
      continue;
    }
    if (Contains(extra.flags, arg)) {
      options->extra[arg] = "";
      continue;
    }
    const bool common = arg == "--workdir" || arg == "--set" || arg == "--switch";
    const bool repeated = Contains(extra.repeated, arg);
    if (!common && !repeated && !Contains(extra.valued, arg)) return false;
    if (++i >= argc) return false;
    const std::string value = os::ProgramPath(argv[i]);
    if (arg == "--workdir")
      options->workdir = value;
    else if (arg == "--set")
      options->settings.push_back(value);
    else if (arg == "--switch")
      options->switches.push_back(value);
    else if (repeated)
      options->lists[arg].push_back(value);
    else
      options->extra[arg] = value;
  }
  return true;
}

}  // namespace skx::harness
