/*
 * Keeps one queue that reporting calls fill and SendUntilPause empties in bursts, each ending with
 * a line that asks for a pause. The first burst leaves when a line arrives outside a sequence or
 * the outermost sequence ends, unless the timer already runs; from then on PaceProc sends one
 * burst per tick. Queue, depth and window are shared without a lock, so calls must stay on one
 * thread.
 */
#include "olympic/cis_line_pacer.h"

#include <deque>

#include "core/log/log.h"
#include "olympic/result_frame.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"

namespace skx::olympic {

namespace {

constexpr int kPaceTimer = 1;

struct WaitingLine {
  std::string text;
  bool pauseAfter;
};

std::deque<WaitingLine> Waiting;
int SequenceDepth = 0;
ui::Window* PaceWindow = nullptr;

// Sends lines from the front until one that asks for a pause has gone out.
// True when lines still wait.
bool SendUntilPause() {
  while (!Waiting.empty()) {
    const WaitingLine line = std::move(Waiting.front());
    // The line is taken off the queue before it is sent, so it no longer counts as pending during
    // the send.
    Waiting.pop_front();
    SendResultListLine(line.text.c_str());
    if (line.pauseAfter) break;
  }
  return !Waiting.empty();
}

intptr_t PaceProc(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  if (message == ui::kMsgTimer && static_cast<int>(wParam) == kPaceTimer) {
    // SequenceDepth is not consulted here: a timer still running from earlier lines goes on
    // sending while a new sequence is open.
    if (!SendUntilPause()) {
      ui::KillTimer(window, kPaceTimer);
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "CIS: the waiting list lines have left");
    }
    return 0;
  }
  return ui::DefaultWindowProc(window, message, wParam, lParam);
}

// The first lines leave at once; the rest from the timer.
void StartSending() {
  if (!SendUntilPause()) return;
  if (!ui::UiStarted()) {
    // Without a timer the bursts follow each other at once and the pauses are lost, but order is
    // kept.
    while (SendUntilPause()) {
    }
    return;
  }
  if (PaceWindow == nullptr || !ui::IsWindow(PaceWindow))
    PaceWindow = ui::CreateMessageWindow(PaceProc);
  if (PaceWindow == nullptr || !ui::SetTimer(PaceWindow, kPaceTimer, CIS_LINE_PAUSE_MS)) {
    while (SendUntilPause()) {
    }
    return;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "CIS: %zu list lines wait for the timer",
             Waiting.size());
}

bool TimerRunning() {
  return PaceWindow != nullptr && ui::IsWindow(PaceWindow) && ui::HasTimer(PaceWindow, kPaceTimer);
}

}  // namespace

void BeginCisLineSequence() { ++SequenceDepth; }

void EndCisLineSequence() {
  // A surplus End stays at 0; a negative depth would keep SendCisLine from starting.
  if (SequenceDepth > 0) --SequenceDepth;
  if (SequenceDepth == 0 && !TimerRunning()) StartSending();
}

void SendCisLine(const std::string& line, bool pauseAfter) {
  Waiting.push_back({line, pauseAfter});
  if (SequenceDepth == 0 && !TimerRunning()) StartSending();
}

bool CisLinesPending() { return !Waiting.empty(); }

void DropPendingCisLines() {
  Waiting.clear();
  SequenceDepth = 0;
  if (TimerRunning()) ui::KillTimer(PaceWindow, kPaceTimer);
}

}  // namespace skx::olympic
