/*
 * Turns the text of a scenario into the list of steps to play. ParseScenario splits each line into
 * a command word and its text, and ParseCommand either fills a step or changes the defaults that
 * later lines pick up, so the order of lines matters. Escapes, patterns and times are all checked
 * here, and the first bad line ends the parse.
 */
#include "scenario.h"

#include <charconv>
#include <sstream>

#include "line_escapes.h"

namespace judges_sim {
namespace {

// What the commands that change the following lines have set so far.
struct Defaults {
  std::string ending = "\r\n";  // the judges' system ends its lines with CR LF
  int timeoutMs = kDefaultTimeoutMs;
};

bool ParseMs(std::string_view text, int* ms) {
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is no digit, so "50ms" reads as 50 and is refused
  // because last is not the end. An empty text comes back as an error.
  const auto [last, fault] = std::from_chars(text.data(), end, *ms);
  return fault == std::errc() && last == end && *ms >= 0 && *ms <= kLongestMs;
}

bool ParseEnding(std::string_view name, std::string* ending) {
  if (name == "crlf")
    *ending = "\r\n";
  else if (name == "cr")
    *ending = "\r";
  else if (name == "lf")
    *ending = "\n";
  else if (name == "none")
    ending->clear();
  else
    return false;
  return true;
}

bool ParsePattern(const std::string& text, Step* step, std::string* error) {
  try {
    // The text goes in as written, not through Unescape, because backslashes belong to the regex
    // syntax here. A malformed pattern throws, and the catch turns that into an ordinary parse
    // error.
    step->pattern = std::regex(text, std::regex::ECMAScript);
  } catch (const std::regex_error& fault) {
    *error = "malformed pattern: " + std::string(fault.what());
    return false;
  }
  step->matchPattern = true;
  return true;
}

// One command line into a step, or only into the defaults (*step stays
// unused and *produced false). False with the reason on a malformed line.
bool ParseCommand(std::string_view command, const std::string& text, Defaults* defaults, Step* step,
                  bool* produced, std::string* error) {
  *produced = true;
  step->source = text;
  if (command == "ending" || command == "timeout") {
    *produced = false;
    // A bad value falls through both tests to the shared error below.
    if (command == "ending" && ParseEnding(text, &defaults->ending)) return true;
    if (command == "timeout" && ParseMs(text, &defaults->timeoutMs)) return true;
    *error = command == "ending" ? "ending takes crlf, cr, lf or none"
                                 : "timeout takes milliseconds, 0 to 3600000";
    return false;
  }
  if (command == "wait" || command == "expect-nothing") {
    step->kind = command == "wait" ? StepKind::kWait : StepKind::kExpectNothing;
    if (ParseMs(text, &step->ms)) return true;
    *error = std::string(command) + " takes milliseconds, 0 to 3600000";
    return false;
  }
  if (command == "expect-closed") {
    step->kind = StepKind::kExpectClosed;
    step->ms = defaults->timeoutMs;
    if (text.empty()) return true;
    *error = "expect-closed takes no text";
    return false;
  }
  if (command == "send" || command == "send-raw") {
    step->kind = StepKind::kSend;
    if (!Unescape(text, &step->bytes, error)) return false;
    // Added after Unescape, which clears its output first. With the default ending "send OK" gives
    // 4 bytes, after "ending none" only 2.
    if (command == "send") step->bytes += defaults->ending;
    return true;
  }
  const bool expect = command == "expect" || command == "expect-match";
  if (expect || command == "until" || command == "until-match") {
    step->kind = expect ? StepKind::kExpect : StepKind::kUntil;
    // The limit is copied now, so a later timeout command does not change steps already parsed.
    step->ms = defaults->timeoutMs;
    if (command.ends_with("-match")) return ParsePattern(text, step, error);
    return Unescape(text, &step->bytes, error);
  }
  *error = "unknown command \"" + std::string(command) + "\"";
  return false;
}

}  // namespace

bool ParseScenario(std::string_view text, std::vector<Step>* steps, std::string* error) {
  Defaults defaults;
  std::istringstream lines{std::string(text)};
  std::string read;
  // Comments and blank lines are counted too, so the number in a message matches the file.
  for (int number = 1; std::getline(lines, read); ++number) {
    std::string_view line = read;
    // A file saved with CR LF line ends keeps its texts as they are.
    if (line.ends_with('\r')) line.remove_suffix(1);
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    line.remove_prefix(first);
    // Only the first blank separates, so a second one belongs to the text: "send  A" sends a blank
    // and then A.
    const size_t blank = line.find(' ');
    const std::string_view command = line.substr(0, blank);
    // Without this test npos + 1 would wrap to 0 and the command word itself would become the
    // text. A bare "expect" thus waits for an empty line.
    const std::string argument =
        blank == std::string_view::npos ? std::string() : std::string(line.substr(blank + 1));
    Step step;
    step.line = number;
    bool produced = false;
    std::string reason;
    if (!ParseCommand(command, argument, &defaults, &step, &produced, &reason)) {
      *error = "line " + std::to_string(number) + ": " + reason;
      // Steps from earlier lines stay in *steps, so the result has to be checked before they are
      // used.
      return false;
    }
    if (produced) steps->push_back(std::move(step));
  }
  return true;
}

}  // namespace judges_sim
