/*
 * Keeps the one table of calls through which the run window reaches its neighbours. The table
 * starts with functions that log and record their text, SetNeighbourCalls lays given functions
 * over them, and TakeNeighbourCalls hands out the recorded texts. The mutex guards the recorded
 * list and not the table, so calls must be set before other threads use Neighbours.
 */
#include "run/window/neighbour_calls.h"

#include <mutex>

#include "core/log/log.h"

namespace skx::run {

namespace {

std::mutex gCallsMutex;
std::vector<std::string> gCalls;

// The log is written before the lock is taken, so the mutex is held just for the append.
void Record(const std::string& call) {
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Run: %s", call.c_str());
  std::lock_guard<std::mutex> lock(gCallsMutex);
  gCalls.push_back(call);
}

std::string Letter(char letter) { return std::string(1, letter); }

NeighbourCalls LoggingCalls() {
  NeighbourCalls c;
  c.osisCommand = [](char letter) { Record("osisCommand " + Letter(letter)); };
  c.osisClock = [] { Record("osisClock"); };
  c.osisElementList = [] { Record("osisElementList"); };
  c.osisDeductionList = [] { Record("osisDeductionList"); };
  c.osisJudgeData = [](int judge, int reset) {
    Record("osisJudgeData " + std::to_string(judge) + " " + std::to_string(reset));
  };
  c.judgesScoreboardCommand = [](char letter) {
    Record("judgesScoreboardCommand " + Letter(letter));
  };
  c.runningTimeLine = [](int emptyLine) { Record("runningTimeLine " + std::to_string(emptyLine)); };
  c.judgeHurryUp = [](int judge) { Record("judgeHurryUp " + std::to_string(judge)); };
  // The text is appended to a std::string and must not be null.
  c.judgeMessage = [](int judge, const char* text) {
    Record("judgeMessage " + std::to_string(judge) + " " + text);
  };
  c.judgeHelpRequest = [](int judge, int on) {
    Record("judgeHelpRequest " + std::to_string(judge) + " " + std::to_string(on));
  };
  c.terminalBroadcast = [](int code) { Record("terminalBroadcast " + std::to_string(code)); };
  c.backupButton = [](int control) { Record("backupButton " + std::to_string(control)); };
  c.backupEvent = [](char event) { Record("backupEvent " + Letter(event)); };
  // Recorded under the same name as backupEvent; the number at the end tells them apart, as in
  // "backupEvent # 3".
  c.backupEventValue = [](char event, int value) {
    Record("backupEvent " + Letter(event) + " " + std::to_string(value));
  };
  c.backupTimeCorrection = [](int seconds) {
    Record("backupTimeCorrection " + std::to_string(seconds));
  };
  c.setBackupMarksWindow = [](ui::Window*) { Record("setBackupMarksWindow"); };
  c.clearBackupMarksWindow = [] { Record("clearBackupMarksWindow"); };
  c.writeLiveSegmentPage = [] { Record("writeLiveSegmentPage"); };
  // An empty body rather than an empty member, since calling an empty std::function throws.
  c.finishLineSteps = [] {};
  return c;
}

// Built on first use, so the table is ready whatever the order in which static objects are
// initialised.
NeighbourCalls& Current() {
  static NeighbourCalls calls = LoggingCalls();
  return calls;
}

template <typename F>
void Keep(F& target, const F& given) {
  if (given) target = given;
}

}  // namespace

const NeighbourCalls& Neighbours() { return Current(); }

void SetNeighbourCalls(const NeighbourCalls& calls) {
  NeighbourCalls& c = Current();
  // Starting again from the logging calls drops what an earlier call had set: a table with just
  // judgeMessage puts osisClock back to logging. For the same reason the argument must not be the
  // reference that Neighbours returns, as it would be overwritten here before it is read. A new
  // member needs a line below and a default in LoggingCalls.
  c = LoggingCalls();
  Keep(c.osisCommand, calls.osisCommand);
  Keep(c.osisClock, calls.osisClock);
  Keep(c.osisElementList, calls.osisElementList);
  Keep(c.osisDeductionList, calls.osisDeductionList);
  Keep(c.osisJudgeData, calls.osisJudgeData);
  Keep(c.judgesScoreboardCommand, calls.judgesScoreboardCommand);
  Keep(c.runningTimeLine, calls.runningTimeLine);
  Keep(c.judgeHurryUp, calls.judgeHurryUp);
  Keep(c.judgeMessage, calls.judgeMessage);
  Keep(c.judgeHelpRequest, calls.judgeHelpRequest);
  Keep(c.terminalBroadcast, calls.terminalBroadcast);
  Keep(c.backupButton, calls.backupButton);
  Keep(c.backupEvent, calls.backupEvent);
  Keep(c.backupEventValue, calls.backupEventValue);
  Keep(c.backupTimeCorrection, calls.backupTimeCorrection);
  Keep(c.setBackupMarksWindow, calls.setBackupMarksWindow);
  Keep(c.clearBackupMarksWindow, calls.clearBackupMarksWindow);
  Keep(c.writeLiveSegmentPage, calls.writeLiveSegmentPage);
  Keep(c.finishLineSteps, calls.finishLineSteps);
}

std::vector<std::string> TakeNeighbourCalls() {
  std::lock_guard<std::mutex> lock(gCallsMutex);
  std::vector<std::string> taken;
  // The swap empties the list under the same lock, so no call is taken twice or lost in between.
  taken.swap(gCalls);
  return taken;
}

}  // namespace skx::run
