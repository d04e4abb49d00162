/*
 * Runs the steps one after another and stops at the first that fails. Play hands each step to Run,
 * which computes its deadline and, except for a send, leaves the reading to Pump; Pump writes
 * arriving lines to the transcript and queues them in waiting_, from which TakeLine removes them
 * in order. The queue and the closed flag outlive a step, so what arrives during one step can
 * decide a later one.
 */
#include "scenario_player.h"

#include "line_escapes.h"

namespace judges_sim {
namespace {

// How long a send may wait for a peer that takes no bytes.
constexpr int kSendTimeoutMs = 5000;

std::string Quoted(const std::string& bytes) { return "\"" + Escape(bytes) + "\""; }

std::string Wanted(const Step& step) {
  return step.matchPattern ? "a line matching /" + step.source + "/" : Quoted(step.bytes);
}

bool Matches(const Step& step, const std::string& text) {
  // regex_match needs the whole line to fit, so the pattern AB does not match "ABC". Both forms
  // compare the raw bytes, not the escaped text.
  return step.matchPattern ? std::regex_match(text, step.pattern) : text == step.bytes;
}

}  // namespace

ScenarioPlayer::ScenarioPlayer(SimLink* link, Transcript* transcript)
    : link_(link), transcript_(transcript), start_(Clock::now()) {}

int ScenarioPlayer::Elapsed() const {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start_).count());
}

ScenarioPlayer::Pumped ScenarioPlayer::Pump(Clock::time_point deadline, bool wantLine,
                                            bool hangUpCloses) {
  // A queued line is returned before the closed flag or the deadline is looked at, so lines that
  // came before the link closed can still be taken.
  while (!wantLine || waiting_.empty()) {
    if (closed_) return Pumped::kClosed;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // The remainder is cut to whole milliseconds, so less than 1 ms counts as timed out and "wait
    // 0" reads nothing.
    if (left.count() <= 0) return Pumped::kTimedOut;
    std::string bytes;
    const SimLink::Received got = link_->Read(static_cast<int>(left.count()), &bytes);
    if (got == SimLink::Received::kFailed) return Pumped::kFailed;
    // closed_ stays unset here, so later steps go on reading the link. Without hangUpCloses a
    // hang-up does not end the loop.
    if (got == SimLink::Received::kHungUp && hangUpCloses) return Pumped::kClosed;
    std::vector<ReceivedLine> lines;
    assembler_.Feed(bytes, Elapsed(), &lines);
    for (ReceivedLine& line : lines) {
      // The failure is only noted here, so the rest of the batch is still handled before the check
      // at the end of the loop.
      if (!transcript_->Write(line)) transcriptFailed_ = true;
      waiting_.push_back(std::move(line));
    }
    if (got == SimLink::Received::kClosed) {
      closed_ = true;
      // The unfinished text goes to the transcript but not into waiting_, so no step can match it.
      const ReceivedLine unfinished{Elapsed(), assembler_.Tail()};
      if (!unfinished.text.empty() && !transcript_->WriteUnterminated(unfinished))
        transcriptFailed_ = true;
    }
    if (transcriptFailed_) return Pumped::kFailed;
  }
  return Pumped::kLine;
}

std::string ScenarioPlayer::Trouble() const {
  return transcriptFailed_ ? "the transcript cannot be written" : "the link failed";
}

int ScenarioPlayer::Play(const std::vector<Step>& steps, std::string* message) {
  for (const Step& step : steps) {
    std::string reason;
    const int code = Run(step, &reason);
    if (code != kExitDone) {
      *message = "scenario line " + std::to_string(step.line) + ": " + reason;
      return code;
    }
  }
  return kExitDone;
}

int ScenarioPlayer::TakeLine(const Step& step, Clock::time_point deadline, ReceivedLine* line,
                             std::string* message) {
  switch (Pump(deadline, true)) {
    case Pumped::kLine:
      *line = std::move(waiting_.front());
      waiting_.pop_front();
      return kExitDone;
    case Pumped::kTimedOut:
      *message = "no line within " + std::to_string(step.ms) + " ms, expected " + Wanted(step);
      return kExitExpectation;
    case Pumped::kClosed:
      *message = "the link closed, expected " + Wanted(step);
      return kExitExpectation;
    case Pumped::kFailed:
      break;
  }
  *message = Trouble();
  return kExitTrouble;
}

int ScenarioPlayer::Run(const Step& step, std::string* message) {
  // One deadline covers the whole step. An until with 5000 ms that passes over lines at 1 s and 4
  // s has 1 s left for the next.
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(step.ms);
  ReceivedLine line;
  Pumped got = Pumped::kTimedOut;
  switch (step.kind) {
    case StepKind::kSend:
      if (link_->Write(step.bytes, kSendTimeoutMs, message)) return kExitDone;
      *message = "cannot send " + Quoted(step.bytes) + ": " + *message;
      return kExitExpectation;
    case StepKind::kExpect: {
      const int code = TakeLine(step, deadline, &line, message);
      // The line has left the queue whether or not it matches; on a match code is kExitDone.
      if (code != kExitDone || Matches(step, line.text)) return code;
      *message = "expected " + Wanted(step) + ", received " + Quoted(line.text);
      return kExitExpectation;
    }
    case StepKind::kUntil:
      for (;;) {
        const int code = TakeLine(step, deadline, &line, message);
        if (code != kExitDone || Matches(step, line.text)) return code;
      }
    case StepKind::kWait:
      // Lines that come meanwhile wait for the steps after it; a closed
      // link is for those steps to notice.
      got = Pump(deadline, false);
      break;
    case StepKind::kExpectNothing:
      // A line still queued from an earlier step fails this at once. A link that closes with no
      // line queued passes.
      got = Pump(deadline, true);
      if (got == Pumped::kLine) {
        *message = "expected no line within " + std::to_string(step.ms) + " ms, received " +
                   Quoted(waiting_.front().text);
        return kExitExpectation;
      }
      break;
    case StepKind::kExpectClosed:
      // Lines that arrive meanwhile are recorded and queued and do not fail the step.
      got = Pump(deadline, false, true);
      if (got == Pumped::kTimedOut) {
        *message = "the link did not close within " + std::to_string(step.ms) + " ms";
        return kExitExpectation;
      }
      break;
  }
  // Running out of time or a closed link is success for the steps that get this far; a wait
  // therefore ends early when the link closes.
  if (got != Pumped::kFailed) return kExitDone;
  *message = Trouble();
  return kExitTrouble;
}

}  // namespace judges_sim
