#include "program/startup/desktop_open.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <sstream>

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/os/program_folder.h"

namespace skx {
namespace {

constexpr const char* kDesktopOpener = "xdg-open";

ProgramStarter g_starter;

// What is opened for the user is the user's: it stays open after us. An
// editor in our terminal keeps the terminal; what the desktop opens gets
// streams of its own.
bool HandToUser(const std::vector<std::string>& argv, std::string* error, bool inTerminal) {
  if (g_starter) return g_starter(argv, error);
  return os::StartForUser(argv, error, inTerminal ? os::Streams::kInherited : os::Streams::kOwn);
}

// The words of an editor variable (the system's spelling) as program text;
// none when one of them names what the program cannot hold (the editor is
// then not used, and the log says why).
std::vector<std::string> Words(const char* variable, const char* text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  std::string word, refusal;
  while (in >> word) {
    const std::optional<std::string> held = os::ProgramPathOf(word, &refusal);
    if (!held) {
      LogMessage(0, LOG_GROUP_WINDOW, LOG_WARNING, 0, "Edit Ini-File: the editor of %s: %s",
                 variable, refusal.c_str());
      return {};
    }
    words.push_back(*held);
  }
  return words;
}

}  // namespace

std::vector<std::string> EditorCommand(const std::string& path, bool inTerminal) {
  std::vector<std::string> argv;
  if (inTerminal) {
    for (const char* variable : {"VISUAL", "EDITOR"}) {
      const char* value = std::getenv(variable);
      if (value && *value) {
        argv = Words(variable, value);
        if (!argv.empty()) break;
      }
    }
  }
  if (argv.empty()) argv.push_back(kDesktopOpener);
  argv.push_back(path);
  return argv;
}

void EditIniFile(const char* path) {
  const bool inTerminal = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
  const std::vector<std::string> argv = EditorCommand(path, inTerminal);
  std::string error;
  if (!HandToUser(argv, &error, inTerminal))
    LogMessage(0, LOG_GROUP_WINDOW, LOG_WARNING, 0, "Edit Ini-File: %s could not be started: %s",
               argv[0].c_str(), error.c_str());
}

void OpenHelpFile() {
  std::optional<std::string> file =
      os::FindExistingPath(os::JoinPath(WorkingFolder, HELP_FILE_NAME));
  if (!file) file = os::FindExistingPath(os::JoinPath(os::ProgramFolder(), HELP_FILE_NAME));
  if (!file) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_WARNING, 0, "Help file %s not found.", HELP_FILE_NAME);
    return;
  }
  std::string error;
  if (!HandToUser({kDesktopOpener, *file}, &error, false))
    LogMessage(0, LOG_GROUP_WINDOW, LOG_WARNING, 0, "Help: %s could not be started: %s",
               kDesktopOpener, error.c_str());
}

ProgramStarter SetProgramStarter(ProgramStarter starter) {
  ProgramStarter old = std::move(g_starter);
  g_starter = std::move(starter);
  return old;
}

}  // namespace skx
