// The list lines of the CIS messages leave in the order they were reported.
// A sequence of messages (the previous segments, the whole unit) reports its
// lines into a queue; they then go out from a timer, 100 ms after each line
// that asks for a pause, so the window keeps serving the operator while a
// sequence is on its way. A line reported while others still wait joins the
// end of the queue.
//
// User-interface thread only. Without a started user interface the queue
// is sent at once when the sequence ends.
#pragma once

#include <string>

namespace skx::olympic {

inline constexpr int CIS_LINE_PAUSE_MS = 100;

// Lines reported until the matching End are queued; sequences may nest.
void BeginCisLineSequence();
void EndCisLineSequence();

// Sends the line on both notification channels now, or queues it behind the
// lines that still wait (or inside a sequence). pauseAfter: the next line
// leaves CIS_LINE_PAUSE_MS after this one.
void SendCisLine(const std::string& line, bool pauseAfter);

// True while lines wait for the timer.
bool CisLinesPending();

// Drops the waiting lines (tests, a new settings file).
void DropPendingCisLines();

}  // namespace skx::olympic
