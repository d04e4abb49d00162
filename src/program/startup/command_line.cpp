/*
 * Joins the arguments into one text and then searches that text separately for each switch, so the
 * order of the switches does not matter. ReadCommandLine does both steps; ParseCommandLine alone
 * serves a text already joined.
 */
#include "program/startup/command_line.h"

#include <cstring>

#include "platform/os/paths.h"

namespace skx {

std::string CommandLineText(int argc, char** argv, std::string* refusal) {
  std::string text;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) text += ' ';
    std::string why;
    if (auto held = os::ProgramPathOf(argv[i], &why)) {
      text += *held;
      continue;
    }
    // Only the first refusal is kept. The argument still goes into the text in its converted form,
    // so parsing can go on and the caller decides by the refusal.
    if (refusal != nullptr && refusal->empty()) *refusal = "The command line: " + why;
    text += os::ProgramPath(argv[i]);
  }
  return text;
}

ProgramOptions ReadCommandLine(int argc, char** argv) {
  std::string refusal;
  ProgramOptions options = ParseCommandLine(CommandLineText(argc, argv, &refusal));
  // Set after parsing, because ParseCommandLine returns fresh options with an empty refusal.
  options.refusal = std::move(refusal);
  return options;
}

ProgramOptions ParseCommandLine(const std::string& commandLine) {
  const char* line = commandLine.c_str();
  ProgramOptions options;
  options.commandLine = commandLine;
  options.backup = HasSwitch(line, "/backup");
  options.standAlone = HasSwitch(line, "/standalone");
  options.goePercent = HasSwitch(line, "/GOEPercent");
  // "/BVFactorCombo12" holds "/BVFactorCombo" as plain text.
  options.bvFactorCombo12 = HasSwitch(line, "/BVFactorCombo12");
  options.bvFactorCombo = HasSwitch(line, "/BVFactorCombo");
  options.dataDirGiven = HasSwitch(line, "/datadir:");
  options.dataDir = DataDirWord(line);
  options.affinity = SwitchDigits(line, "/affinity", "1");
  options.priority = SwitchDigits(line, "/priority", "2");
  return options;
}

bool HasSwitch(const char* commandLine, const char* name) {
  return commandLine && std::strstr(commandLine, name) != nullptr;
}

// Any character but a blank is kept, so the sign in "/affinity -1" survives. A switch with nothing
// after it gives an empty text, not def.
std::string SwitchDigits(const char* commandLine, const char* name, const char* def) {
  const char* at = commandLine ? std::strstr(commandLine, name) : nullptr;
  if (!at) return def;
  std::string text;
  for (const char* p = at + std::strlen(name); *p && *p != '/'; ++p) {
    if (*p != ' ') text += *p;
  }
  return text;
}

std::string DataDirWord(const char* commandLine) {
  const char* at = commandLine ? std::strstr(commandLine, "/datadir:") : nullptr;
  if (!at) return "";
  at += std::strlen("/datadir:");
  while (*at == ' ') ++at;
  std::string word;
  // A blank ends the word, so "/datadir: data /backup" gives "data"; characters past 255 are
  // dropped.
  for (; *at && *at != ' ' && word.size() < 255; ++at) word += *at;
  return word;
}

}  // namespace skx
