/*
 * Holds the table of commands that static registrations fill and FindCommand searches, and parses
 * id arguments.
 */
#include "tool_commands.h"

#include <cstdint>
#include <cstdlib>
#include <map>

namespace exchange_tool {

namespace {

// Built on first use, so registrations in other source files find it ready whatever their
// initialization order.
std::map<std::string, ToolCommand>& Commands() {
  static std::map<std::string, ToolCommand> commands;
  return commands;
}

}  // namespace

CommandRegistration::CommandRegistration(const char* name, ToolCommand run) {
  // A name registered twice keeps the later function.
  Commands()[name] = run;
}

ToolCommand FindCommand(const std::string& name) {
  const auto found = Commands().find(name);
  return found == Commands().end() ? nullptr : found->second;
}

bool ParseId(const std::string& text, int32_t* id) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // "12x" fails because parsing stops at the x.
  if (text.empty() || *end != '\0' || value < 0 || value > INT32_MAX) return false;
  *id = static_cast<int32_t>(value);
  return true;
}

}  // namespace exchange_tool
