// What the run window asks of its neighbours: the live feed, the judges'
// scoring system and its terminals, the backup mirror and the live HTML
// page. Until those are built each call only logs (severity 6) and is kept
// in a list that tests and the harness read; the subsystems replace the
// calls with their own through SetNeighbourCalls at start-up.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace skx::ui {
struct Window;
}

namespace skx::run {

struct NeighbourCalls {
  std::function<void(char letter)> osisCommand;
  std::function<void()> osisClock;
  std::function<void()> osisElementList;
  std::function<void()> osisDeductionList;
  std::function<void(int judge, int reset)> osisJudgeData;
  std::function<void(char letter)> judgesScoreboardCommand;
  std::function<void(int emptyLine)> runningTimeLine;
  std::function<void(int judge)> judgeHurryUp;
  std::function<void(int judge, const char* text)> judgeMessage;
  std::function<void(int judge, int on)> judgeHelpRequest;
  std::function<void(int code)> terminalBroadcast;
  std::function<void(int control)> backupButton;
  std::function<void(char event)> backupEvent;
  // A mirror event that carries a number (the judge position of '#').
  std::function<void(char event, int value)> backupEventValue;
  std::function<void(int seconds)> backupTimeCorrection;
  std::function<void(ui::Window* runWindow)> setBackupMarksWindow;
  std::function<void()> clearBackupMarksWindow;
  std::function<void()> writeLiveSegmentPage;
  // The judges' line's steps still waiting on its timers (a re-evaluation
  // after "V1", a review action) are done now. Not logged: without a
  // judges' line there is nothing to finish.
  std::function<void()> finishLineSteps;
};

// The calls in use; a member left empty keeps the logging one.
const NeighbourCalls& Neighbours();
void SetNeighbourCalls(const NeighbourCalls& calls);

// The logged calls since the last take, oldest first ("osisCommand P", ...).
std::vector<std::string> TakeNeighbourCalls();

}  // namespace skx::run
