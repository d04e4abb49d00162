#include "tool_options.h"

#include "platform/os/paths.h"
#include "script.h"

namespace ui_tool {

bool ParseOptions(int argc, char** argv, Options* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      options->help = true;
    } else if (a == "--fake-clock") {
      options->fakeClock = true;
    } else if (a == "--workdir" || a == "--set" || a == "--switch" || a == "--timeout") {
      if (++i >= argc) {
        *error = a + " needs a value";
        return false;
      }
      const std::string value = argv[i];
      if (a == "--workdir") options->workdir = skx::os::ProgramPath(value);
      if (a == "--set") {
        const size_t dot = value.find('.');
        const size_t equals = value.find('=');
        if (dot == std::string::npos || equals == std::string::npos || equals < dot) {
          *error = "--set takes Section.Key=Value";
          return false;
        }
        options->settings.push_back(skx::os::ProgramPath(value));
      }
      if (a == "--switch") options->switches.push_back(skx::os::ProgramPath(value));
      if (a == "--timeout" &&
          (!ParseInt(value, &options->timeoutSeconds) || options->timeoutSeconds <= 0)) {
        *error = "--timeout takes a number of seconds";
        return false;
      }
    } else if (a.size() > 1 && a[0] == '-' && a != "-") {
      *error = "unknown option " + a;
      return false;
    } else if (options->script.empty()) {
      options->script = a;
    } else {
      *error = "one script only";
      return false;
    }
  }
  if (options->script.empty() && !options->help) {
    *error = "no script given";
    return false;
  }
  return true;
}

}  // namespace ui_tool
