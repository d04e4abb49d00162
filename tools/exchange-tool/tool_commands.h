// The commands of exchange-tool. Each lives in a source file of its own and
// registers itself by name with a static CommandRegistration, so main only
// dispatches. A command runs on the opened data folder.
#pragma once

#include <string>
#include <vector>

namespace skx::harness {
class Harness;
}

namespace exchange_tool {

// args: the arguments after the command's name. Returns the exit code.
using ToolCommand = int (*)(const skx::harness::Harness& harness,
                            const std::vector<std::string>& args);

struct CommandRegistration {
  CommandRegistration(const char* name, ToolCommand run);
};

// The command of that name, null when none is registered.
ToolCommand FindCommand(const std::string& name);

// An id argument: a whole number from 0 up; false otherwise.
bool ParseId(const std::string& text, int32_t* id);

}  // namespace exchange_tool
