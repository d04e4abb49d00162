// Test-only writers of the live record: what the judges' scoring system link
// writes while a competitor skates (executed elements, a judge's grades and
// component marks with the judge's confirmation), so that a script can run a
// whole segment through the run window without a scoring system. The run
// window's next tick copies them into the performance. No menu of the
// program offers them.
#pragma once

#include <string>
#include <vector>

namespace ui_tool {

// The executed (and entered) codes of elements 1..n of the current
// performance, each confirmed, and the element list confirmed. Empty when
// written, else why not.
std::string WriteLiveElements(const std::vector<std::string>& codes);

// Judge position 0-14 (14 the referee): grades -5..5 of the elements from the
// first, comma-separated (an empty place is no grade), component marks as
// decimals ("7.50,7.25"), and the judge's confirmation. Empty when written,
// else why not.
std::string WriteLiveJudge(int position, const std::string& grades, const std::string& components);

// Opens "Enter judge scores" for judge position 0-14 over the run window, as
// the judges' data dialog's "Send" does. Empty when it ran, else why not.
std::string OpenJudgeMarks(int position);

// The last scoreboard letter of the live record and its parameter: the
// official's id for 'J', the choice for 'T' and 'V'. Empty when both are as
// expected, else what was found.
std::string CheckScoreboard(const std::string& letter, const std::string& parameter);

}  // namespace ui_tool
