/*
 * Sends outgoing text to an installed writer or, without one, to the channels of the lines, and
 * pauses through an installed wait or a real sleep. Replies take the same path as other lines, so
 * the blocked state and the writer apply to them too.
 */
#include "run/judges_link/link_output.h"

#include <chrono>
#include <thread>

#include "core/channels/channel_io.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "run/judges_link/judges_lines.h"
#include "run/judges_link/timing_log.h"

namespace skx::run {

int IRJudgeOpenLines = 0;

namespace {

// Built on first use, so a writer can be installed even during static initialization.
JudgesLineWriter& Writer() {
  static JudgesLineWriter writer;
  return writer;
}

JudgesWait& Wait() {
  static JudgesWait wait;
  return wait;
}

void WriteToLine(int line, const std::string& text) {
  Channel* channel = IRJudgeLineChannel(line);
  if (channel != nullptr && channel->portNumber != 0) WriteChannelText(channel, text.c_str());
}

}  // namespace

bool SendIRJudgeLine(const char* text, int line) {
  // Tested before the writer, which therefore sees nothing while the instance is blocked.
  if (InterfacesBlocked != 0) return false;
  const std::string lineText = text;
  if (Writer()) {
    Writer()(line, lineText);
    return true;
  }
  for (int n = 0; n < IRJUDGE_LINES; ++n) {
    // IRJUDGE_ALL_LINES is 4, one past the last index, so it never equals n.
    if (line == IRJUDGE_ALL_LINES || line == n) WriteToLine(n, lineText);
  }
  return true;
}

void ReplyIRJudge(const std::string& text, int live, int log, const char* tag) {
  if (live != 1) return;
  const std::string line = text + "\r\n";
  (void)SendIRJudgeLine(line.c_str(), IRJUDGE_ALL_LINES);
  if (log == 1) (void)AppendCurrentTimingLog('S', line.c_str());
  LogMessage(0, LOG_GROUP_WINDOW, LOG_DEBUG, 0, "%s >%s<", tag, text.c_str());
}

void WaitForJudges(int milliseconds) {
  if (Wait()) {
    Wait()(milliseconds);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

JudgesLineWriter SetJudgesLineWriter(JudgesLineWriter writer) {
  // Handing the returned writer back to this function restores it.
  JudgesLineWriter previous = std::move(Writer());
  Writer() = std::move(writer);
  return previous;
}

JudgesWait SetJudgesWait(JudgesWait wait) {
  JudgesWait previous = std::move(Wait());
  Wait() = std::move(wait);
  return previous;
}

}  // namespace skx::run
