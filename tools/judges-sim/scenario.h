// Scenario files of judges-sim: one command a line, the command word, one
// blank, then its text to the end of the line, trailing blanks included
// (the judges' system pads fields with blanks). Lines whose first non-blank
// character is '#' are comments; blank lines are skipped. README.md lists
// the commands. The whole file is checked before the link opens, so a
// malformed scenario never half runs.
#pragma once

#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace judges_sim {

enum class StepKind {
  kSend,           // write bytes
  kWait,           // let time pass, recording what arrives
  kExpect,         // the next line equals bytes or matches pattern
  kUntil,          // lines are passed over until one equals or matches
  kExpectNothing,  // no line arrives within ms
  kExpectClosed,   // the peer closes the link within ms
};

struct Step {
  int line = 0;  // line of the scenario file, from 1
  StepKind kind = StepKind::kWait;
  std::string source;  // the command's text as written, for messages
  std::string bytes;   // kSend: what goes out, line end included; kExpect/kUntil: the line
  bool matchPattern = false;
  std::regex pattern;  // when matchPattern: must match the whole line
  int ms = 0;          // kWait and kExpectNothing: the time; otherwise the time limit
};

inline constexpr int kDefaultTimeoutMs = 5000;
inline constexpr int kLongestMs = 3600000;

// Parses the whole scenario; on the first malformed line, false with
// "line N: what is wrong" in *error.
[[nodiscard]] bool ParseScenario(std::string_view text, std::vector<Step>* steps,
                                 std::string* error);

}  // namespace judges_sim
