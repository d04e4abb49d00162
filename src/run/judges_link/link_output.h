// Writing lines to the judges' scoring system. Every line the program writes
// goes through SendIRJudgeLine; the writer and the pacing waits can be
// replaced (tests capture the lines and record the waits instead of
// sleeping).
#pragma once

#include <functional>
#include <string>

namespace skx::run {

inline constexpr int IRJUDGE_LINES = 4;
inline constexpr int IRJUDGE_ALL_LINES = 4;  // the line argument that selects all four

// Lines counted as open; every sender of the link does nothing while it is 0.
extern int IRJudgeOpenLines;

// Writes text (already ending in CR LF) to line 0-3, or to every configured
// line for IRJUDGE_ALL_LINES. Nothing is written while the instance is
// blocked by its configuration: false then, true otherwise.
bool SendIRJudgeLine(const char* text, int line = IRJUDGE_ALL_LINES);

// The answer to a received line: only when live is 1; CR LF is appended and
// the text goes to all lines, and to the timing log as kind 'S' when log is
// 1. The tag names the kind of answer in the log of tests only.
void ReplyIRJudge(const std::string& text, int live, int log, const char* tag);

// The pause that paces the judges' system between blocks of lines.
void WaitForJudges(int milliseconds);

// What a line written to the judges' system goes to: (line 0-3 or
// IRJUDGE_ALL_LINES, text), once per line written.
using JudgesLineWriter = std::function<void(int line, const std::string& text)>;
// Replaces the writer (the channels when empty); returns the previous one.
JudgesLineWriter SetJudgesLineWriter(JudgesLineWriter writer);
// Replaces the wait (a real sleep when empty); returns the previous one.
using JudgesWait = std::function<void(int milliseconds)>;
JudgesWait SetJudgesWait(JudgesWait wait);

}  // namespace skx::run
