#include "run/judges_link/judges_lines.h"

#include <cstdio>
#include <deque>
#include <string>

#include "core/block/competition_block.h"
#include "core/channels/channel_config.h"
#include "core/channels/channel_io.h"
#include "core/channels/channel_registry.h"
#include "core/channels/channel_window.h"
#include "core/channels/named_configs.h"
#include "core/channels/owned_channel.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/timers.h"
#include "run/judges_link/judge_maps.h"
#include "run/judges_link/line_assembler.h"
#include "run/judges_link/link_output.h"
#include "run/judges_link/link_settings.h"
#include "run/judges_link/performance_sync.h"
#include "run/judges_link/received_lines.h"
#include "run/judges_link/single_lines.h"
#include "run/judges_link/timing_log.h"

namespace skx::run {

ui::Window* JudgeOutWindow = nullptr;
int JudgesSystemLinkActive = 0;

namespace {

// Bytes one turn reads: a line over its limit passes at the speed of the
// link, and a turn never holds more lines than one chunk makes.
constexpr int kReadChunk = 64 << 10;

struct JudgesLine {
  Channel channel;
  LineAssembler assembler;
  // Whole lines read and not applied yet: at most one turn's worth and the
  // lines of one chunk.
  std::deque<std::string> pending;
  // The line is among IRJudgeOpenLines: counted once, whether it linked as
  // it was opened or later on its reconnect timer.
  bool counted = false;
};

JudgesLine Lines[IRJUDGE_LINES] = {
    JudgesLine{{}, LineAssembler("IRJudge1"), {}}, JudgesLine{{}, LineAssembler("IRJudge2"), {}},
    JudgesLine{{}, LineAssembler("IRJudge3"), {}}, JudgesLine{{}, LineAssembler("IRJudge4"), {}}};

JudgesLineMirror& Mirror() {
  static JudgesLineMirror mirror;
  return mirror;
}

std::function<void()>& ReviewAction() {
  static std::function<void()> action;
  return action;
}

std::string SectionOf(int n) { return "IRJudge" + std::to_string(n + 1); }

JudgesLine* LineOf(const Channel* channel) {
  for (JudgesLine& line : Lines)
    if (&line.channel == channel) return &line;
  return nullptr;
}

void CountLine(JudgesLine& line) {
  if (line.counted) return;
  line.counted = true;
  ++IRJudgeOpenLines;
}

void ForgetCounts() {
  IRJudgeOpenLines = 0;
  for (JudgesLine& line : Lines) line.counted = false;
}

// Registers the configured line, makes the window its owner and opens it.
void OpenLine(JudgesLine& line, const std::string& section) {
  line.assembler.Reset();
  // A serial line has no connection whose end would tell that its sender
  // gave up a line: a stall inside a line longer than a line takes does.
  line.channel.pauseWatchMs =
      IsIpChannel(&line.channel) ? 0 : SerialLineTimeMs(line.channel.serialSettings);
  if (OpenOwnedChannel(&line.channel, IRJudgeReceiveByte, JudgeOutWindow, section.c_str(),
                       JUDGES_LINE_LIST_ID) == 1)
    CountLine(line);
}

void CloseLine(JudgesLine& line) {
  CloseOwnedChannel(&line.channel);
  line.assembler.Reset();
  line.pending.clear();
}

void ReopenLinks(ui::Window* window) {
  ui::KillTimer(window, static_cast<int>(RECONNECT_TIMER_ID));
  for (JudgesLine& line : Lines) {
    Channel& channel = line.channel;
    if (channel.ownerWindow != window || channel.portNumber <= 0 || channel.linkUp > 0) continue;
    CloseChannel(&channel);
    // A line that the system was not there for at its opening stands now:
    // from here on the senders write on it.
    if (OpenChannel(&channel) == 1) CountLine(line);
  }
}

}  // namespace

Channel* IRJudgeLineChannel(int line) {
  return line >= 0 && line < IRJUDGE_LINES ? &Lines[line].channel : nullptr;
}

int OpenIRJudge(int ask) {
  ForgetCounts();
  ReadLineSettings(LinkSettings);
  (void)BuildIRJudgeMaps(LinkSettings.flexibleDeduction);
  if (JudgeOutWindow == nullptr) {
    JudgeOutWindow = ui::CreateMessageWindow(JudgeOutProc);
    ForgetRunningTimeLine();
  }
  JudgesSystemLinkActive = 1;
  for (int n = 0; n < IRJUDGE_LINES; ++n) {
    JudgesLine& line = Lines[n];
    const std::string section = SectionOf(n);
    (void)ConfigureChannel(&line.channel, section.c_str(), 1);
    if (line.channel.portNumber <= 0 || IsStandAlone != 0) continue;
    if (line.channel.linkUp > 0) {
      CountLine(line);
      continue;
    }
    if (line.channel.isServer == 1) continue;
    OpenLine(line, section);
  }
  if (ask == 1 &&
      ui::ShowMessageBox(JudgeOutWindow, "Send initialization message to the scoring system?",
                         "Scoring", ui::kBoxYesNo) == ui::kIdYes)
    ResyncIRJudge();
  ReadLogFileDir(LinkSettings);
  ReadPanelSettings(LinkSettings);
  return 0;
}

void CloseIRJudge() {
  for (JudgesLine& line : Lines) CloseLine(line);
}

void RestartIRJudge() {
  for (JudgesLine& line : Lines) {
    CloseOwnedChannel(&line.channel, true);
    line.assembler.Reset();
    line.pending.clear();
  }
  ForgetCounts();
  for (int n = 0; n < IRJUDGE_LINES; ++n) (void)ReopenIRJudgeLine(n, SectionOf(n).c_str());
}

int ReopenIRJudgeLine(int n, const char* section) {
  if (n < 0 || n >= IRJUDGE_LINES) return 0;
  JudgesLine& line = Lines[n];
  if (!ChannelInActiveConfig(line.channel.configs, true)) return 0;
  (void)ConfigureChannel(&line.channel, section, 1);
  if (line.channel.portNumber > 0 && IsStandAlone == 0) OpenLine(line, section);
  return 0;
}

intptr_t IRJudgeReceiveByte(ui::Window*, unsigned, uintptr_t, intptr_t lParam) {
  auto* channel = reinterpret_cast<Channel*>(lParam);
  if (channel == nullptr || channel->running == 0) return 0;
  JudgesLine* line = LineOf(channel);
  if (line == nullptr) return 0;
  // A turn of the event loop applies at most JUDGES_LINES_PER_TURN lines, so
  // the window answers while a flood lasts; what is not read yet waits in
  // the socket, and the next notification comes for it (or for the lines
  // still pending) as the next turn.
  // One read a turn: each read lets the worker notify once more, so the
  // notifications never outnumber the turns.
  bool read = false;
  if (line->pending.size() < JUDGES_LINES_PER_TURN) {
    char chunk[kReadChunk];
    int32_t connection = 0;
    bool afterPause = false;
    const int got = ReadChannel(nullptr, chunk, sizeof chunk, channel, &connection, &afterPause);
    read = true;
    if (got > 0) {
      line->assembler.Follow(connection);
      if (afterPause) line->assembler.DropStalled(channel->pauseWatchMs);
      line->assembler.Feed(chunk, static_cast<size_t>(got),
                           [line](const std::string& text) { line->pending.push_back(text); });
    }
  }
  for (size_t applied = 0; applied < JUDGES_LINES_PER_TURN && !line->pending.empty(); ++applied) {
    const std::string text = std::move(line->pending.front());
    line->pending.pop_front();
    ProcessReceivedLine(text);
  }
  block::Live->Calculated = 0;
  // A turn that did not read gives itself the next one (the worker notifies
  // only after a read); lines still pending get a turn of their own unless
  // the worker brings one for the bytes that wait.
  if (!read || (!line->pending.empty() && !ChannelHasData(channel)))
    (void)PostChannelNotify(channel->ownerWindow, channel->openCount, channel);
  return 1;
}

void ProcessReceivedLine(const std::string& line) {
  LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "FromIVR >%s<", line.c_str());
  const block::LiveScoreRecord& live = *block::Live;
  if (live.CurrentStartNumber == 0) return;
  const char first = line.empty() ? '\0' : line[0];
  if (live.PanelLocked == 1 && first != 's' && first != 'X' && first != 'Z') return;
  (void)AppendCurrentTimingLog('R', (line + "\r\n").c_str());
  DispatchIRJudgeLine(JudgeOutWindow, line, 1);
  MirrorJudgesLine(line);
}

JudgesLineMirror SetJudgesLineMirror(JudgesLineMirror mirror) {
  JudgesLineMirror previous = std::move(Mirror());
  Mirror() = std::move(mirror);
  return previous;
}

void MirrorJudgesLine(const std::string& line) {
  if (Mirror()) {
    Mirror()(line);
    return;
  }
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Run: backupScoreCommand %s", line.c_str());
}

void SetReviewAction(std::function<void()> action) { ReviewAction() = std::move(action); }

intptr_t JudgeOutProc(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case ui::kMsgCommNotify:
      (void)DispatchChannelNotify(window, message, wParam, lParam);
      return 1;
    case ui::kMsgTimer:
      switch (static_cast<int>(wParam)) {
        case TIMER_ELEMENT_REEVALUATION:
          ui::KillTimer(window, TIMER_ELEMENT_REEVALUATION);
          ReevaluateElements();
          return 1;
        case TIMER_REVIEW_ACTION:
          ui::KillTimer(window, TIMER_REVIEW_ACTION);
          if (ReviewAction()) ReviewAction()();
          return 1;
        case static_cast<int>(RECONNECT_TIMER_ID):
          ReopenLinks(window);
          return 1;
        default:
          return 0;
      }
    case ui::kMsgDestroy:
      if (window == JudgeOutWindow) JudgeOutWindow = nullptr;
      return 0;
    default:
      return ui::DefaultWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace skx::run
