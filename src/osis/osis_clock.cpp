/*
 * Sends the schedule status and the running time of the clock. SendOsisClockState sends a time
 * only when the clock text differs from LastSentRunningTime, which it then updates;
 * ForgetOsisRunningTime clears that memory. SendOsisClockAction first gives the time message its
 * chance and then sends its own command on every call.
 */
#include "osis/osis_clock.h"

#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/settings/settings.h"
#include "osis/osis_action.h"
#include "osis/osis_transport.h"
#include "platform/os/ini.h"

namespace skx::osis {
namespace {

constexpr const char* kBlankTime = "    ";

std::string LastSentRunningTime;

std::string RunningTime() {
  const block::LiveScoreRecord& live = *block::Live;
  // The length is bounded by the array, so a text that fills it without a NUL is read correctly.
  return std::string(live.ClockText, strnlen(live.ClockText, sizeof live.ClockText));
}

const char* ScheduleStatusName(char status) {
  switch (status) {
    case 'C':
      return "Coming_up";
    case 'D':
      return "In_Progress";
    case 'E':
      return "Completed";
    case 'F':
      return "Official";
    default:
      return nullptr;
  }
}

}  // namespace

int SendOsisScheduleStatus() {
  BeginOsisDocument(1, "T01");
  // A status without a name sends the document with no Schedule_Status in it.
  if (const char* name = ScheduleStatusName(block::CurrentSegment->SCP_STAT)) {
    const int begin = block::CurrentTimeRow != nullptr ? block::CurrentTimeRow->TIM_BEGTIM : 0;
    // The time is in seconds: 49530 gives hour 13, and 825 minutes less 780 give minute 45.
    const int hour = begin / 3600;
    AppendOsisText(1, "<Schedule_Status Status=\"%s\">\r\n", name);
    AppendOsisText(1, "<Start_Time Hour=\"%d\" Minute=\"%02d\"/>\r\n", hour,
                   begin / 60 - hour * 60);
    AppendOsisText(1, "</Schedule_Status>\r\n");
  }
  EndOsisDocument(1);
  return 0;
}

int SendOsisClock() { return SendOsisClockState(0); }

int SendOsisClockState(int blank) {
  const std::string running = RunningTime();
  // An unchanged time sends nothing, even when blank is asked for.
  if (running == LastSentRunningTime) return 0;
  std::string text = running.empty() ? kBlankTime : running;
  // The real time is remembered, not the blanks sent in its place, so the next call compares with
  // the clock itself.
  LastSentRunningTime = running;
  if (blank) text = kBlankTime;
  const std::string format = os::IniReadString(IniFilePath, "OSISTime", "Format", ".");
  const size_t dot = text.find('.');
  // Only the first dot is replaced, by the first character of the setting: with "," the time
  // "1:23.4" becomes "1:23,4".
  if (dot != std::string::npos && !format.empty()) text[dot] = format[0];

  const block::LiveScoreRecord& live = *block::Live;
  OsisDom dom;
  xml::XmlNode* action = dom.Add(AddSegmentRunning(dom), "Action");
  dom.Set(action, "Command", "TIM");
  dom.SetInt(action, "Current_Start_Number", live.CurrentStartNumber);
  dom.Set(action, "Running_Time", text);
  dom.SetInt(action, "Clock_State", live.ClockAction);
  dom.SetInt(action, "Next_Participant_StNum", live.NextStartNumber);
  dom.SetInt(action, "LastScored_Participant_StNum", live.LastStartNumber);
  dom.Send(1, "T01");
  return 0;
}

int SendOsisClockAction(int, const char* code, int blank) {
  const block::LiveScoreRecord& live = *block::Live;
  // Comes before the action, so clients get a changed time ahead of the command. ClockContinues
  // decides whether that time is blanked; the blank argument affects only the action below.
  SendOsisClockState(live.ClockContinues);
  const std::string running = RunningTime();
  const std::string text = running.empty() || blank ? kBlankTime : running;

  OsisDom dom;
  xml::XmlNode* action = dom.Add(AddSegmentRunning(dom), "Action");
  dom.Set(action, "Command", code);
  dom.SetInt(action, "Current_Start_Number", live.CurrentStartNumber);
  dom.SetInt(action, "Clock_State", live.ClockAction);
  dom.Set(action, "Running_Time", text);
  dom.SetInt(action, "Next_Participant_StNum", live.NextStartNumber);
  dom.SetInt(action, "LastScored_Participant_StNum", live.LastStartNumber);
  dom.Send(1, "A01");
  return 0;
}

int SendOsisTimerAction(int part, const char* code) { return SendOsisClockAction(part, code, 0); }

void ForgetOsisRunningTime() { LastSentRunningTime.clear(); }

}  // namespace skx::osis
