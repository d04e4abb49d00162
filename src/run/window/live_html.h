// What follows a score: the live HTML page of the segment and the operator's
// own command ([General] "HtmlOCommand"), for example an upload.
#pragma once

#include <string>
#include <vector>

namespace skx::run {

// The command's words: split at blanks, a double-quoted part is one word
// (the quotes are dropped). No shell ever sees the text.
std::vector<std::string> CommandWords(const std::string& commandLine);

// Nothing in a stand-alone instance. Otherwise writes the live page when
// "HtmlOResult" is 1 (default) and starts "HtmlOCommand" (at most 93
// characters) when it is set and the interfaces are not blocked; the program
// neither waits for it nor checks its result, but a command that cannot be
// started is logged.
void TriggerLiveHtml();

}  // namespace skx::run
