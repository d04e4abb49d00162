#include "common/harness_options.h"

#include <algorithm>

#include "platform/os/paths.h"

namespace skx::harness {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// A name as the program holds it, or its nearest letters for a text; a
// name it cannot hold leaves its refusal in *refusal (the first one only).
std::string Converted(const char* arg, bool text, std::string* refusal) {
  if (text) return os::ProgramPath(arg);
  std::string why;
  if (auto held = os::ProgramPathOf(arg, &why)) return *held;
  if (refusal->empty()) *refusal = why;
  return os::ProgramPath(arg);
}

}  // namespace

bool Options::HasSwitch(const std::string& name) const { return Contains(switches, name); }

bool ParseOptions(int argc, char** argv, const ExtraOptions& extra, Options* options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--", 0) != 0) {
      const bool text = extra.textArg && extra.textArg(options->args, options->args.size());
      options->args.push_back(Converted(argv[i], text, &options->refusal));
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
    // --set carries an INI value, a text; a switch is a word or names the
    // data folder ("/datadir:NAME").
    const bool text = arg == "--set" || Contains(extra.texts, arg);
    const std::string value = Converted(argv[i], text, &options->refusal);
    if (arg == "--workdir")
      options->workdir = value;
    else if (arg == "--set")
      options->settings.push_back(argv[i]);
    else if (arg == "--switch")
      options->switches.push_back(value);
    else if (repeated)
      options->lists[arg].push_back(value);
    else
      options->extra[arg] = value;
  }
  return options->refusal.empty();
}

}  // namespace skx::harness
