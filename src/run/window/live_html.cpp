/*
 * Writes the live page and starts the operator's command after a score. TriggerLiveHtml reads the
 * ini settings, writes the page through Neighbours, and then has CommandWords cut the command into
 * the words the process is started with. The page comes first and on its own setting, so an empty
 * command or blocked interfaces do not keep it from being written.
 */
#include "run/window/live_html.h"

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "platform/os/ini.h"
#include "platform/os/process.h"
#include "run/window/neighbour_calls.h"

namespace skx::run {

namespace {
constexpr size_t kCommandMax = 93;
}  // namespace

std::vector<std::string> CommandWords(const std::string& commandLine) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, inWord = false;
  for (char c : commandLine) {
    // A quote begins a word even with nothing inside it, so a "" b gives three words, the middle
    // one empty.
    if (c == '"') {
      quoted = !quoted;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

void TriggerLiveHtml() {
  if (IsStandAlone) return;
  std::string command = os::IniReadString(IniFilePath, "General", "HtmlOCommand", "");
  if (command.size() > kCommandMax) command.resize(kCommandMax);
  if (os::IniReadInt(IniFilePath, "General", "HtmlOResult", 1) == 1)
    Neighbours().writeLiveSegmentPage();
  if (command.empty() || InterfacesBlocked) return;
  const std::vector<std::string> words = CommandWords(command);
  if (words.empty()) return;
  os::Process process;
  std::string error;
  if (!process.Start(words, &error)) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "HtmlOCommand could not be started: %s (%s)",
               command.c_str(), error.c_str());
    return;
  }
  process.Detach();
}

}  // namespace skx::run
