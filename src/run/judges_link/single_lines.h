// The one-line messages the program sends to the judges' system: to judges,
// the panel on and off, the score, the running time, the clock and the
// state letters. Every sender does nothing while no line is open. A judge
// slot argument of 0-14 names one judge, any other value all.
#pragma once

#include <string>

namespace skx::run {

// Sends the line with CR LF when a line is open.
void SendJudgesLine(const std::string& line);

void SendJudgeFinished(int slot, int value);
void SendHelpRequest(int slot, int value);
// For all: only judges who have not confirmed.
void SendJudgeMessage(int slot, const char* text);
void SendHurryUp(int slot);

// Ice dance: the deduction of slot 5 once it has been above 0 for this
// competitor.
void SendDeductionLine();
void ClearDanceDeductionLatch();

void SendPanelOn();
void SendPanelOff();
// The score line, then every judge's confirmation withdrawn.
void SendScoreLine();
// "ZT" with the clock (cleared: without), only when it differs from the last.
void SendRunningTimeLine(int cleared);
void ForgetRunningTimeLine();
// "s" with the letter, timing-logged; false with no line open.
bool SendStateCommand(char letter);
void SendClockRunning();
void SendClockStopped();
void SendSecondHalfReached();

}  // namespace skx::run
