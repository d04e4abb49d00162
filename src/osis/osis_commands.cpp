/*
 * Turns a one-character command into feed messages. SendOsisCommand looks the character up in
 * kActions, then in kTimers, and only then in its switch, so a command with a table row never
 * reaches the switch. A table row stands for one action; the other commands build short text
 * documents here, copy files, or call the builders of the larger messages. What the messages say
 * is read from the live competition block at the moment of sending, so the block must be up to
 * date before the command is given.
 */
#include "osis/osis_commands.h"

#include <cstdio>
#include <string>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/data_files.h"
#include "osis/osis_action.h"
#include "osis/osis_clock.h"
#include "osis/osis_current.h"
#include "osis/osis_event_overview.h"
#include "osis/osis_judges.h"
#include "osis/osis_live_lists.h"
#include "osis/osis_performance.h"
#include "osis/osis_ranking.h"
#include "osis/osis_segment_start.h"
#include "osis/osis_transport.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"

namespace skx::osis {
namespace {

// A command and the one action it stands for; part and code are handed to SendOsisAction as they
// are. Commands are case-sensitive: 'R' gives RES in part 1, 'r' gives REV in part 2.
struct ActionRow {
  char command;
  int part;
  const char* code;
};

// Commands that send one Action message.
constexpr ActionRow kActions[] = {
    {'&', 2, "OSD"}, {'2', 1, "2SC"}, {'3', 1, "3SC"}, {'4', 1, "IRS"}, {'5', 1, "DEL"},
    {'9', 1, "1MD"}, {'A', 2, "JON"}, {'B', 2, "JOF"}, {'C', 1, "CLR"}, {'D', 1, "STL"},
    {'G', 1, "SEG"}, {'L', 1, "IDT"}, {'M', 2, "CLM"}, {'N', 1, "NXT"}, {'P', 1, "NAM"},
    {'Q', 1, "NXP"}, {'R', 1, "RES"}, {'W', 1, "WUP"}, {'Z', 1, "PRV"}, {'i', 1, "TR1"},
    {'j', 1, "TR2"}, {'m', 1, "ICE"}, {'r', 2, "REV"}, {'w', 1, "SET"}, {'x', 1, "WUT"},
    {'y', 1, "RET"},
};

// A clock button's command and its action code. There is no part field because SendOsisCommand
// passes part 1 for each of these rows.
struct TimerRow {
  char command;
  const char* code;
};
constexpr TimerRow kTimers[] = {{'*', "TPA"}, {'+', "TFW"}, {'-', "TBW"}, {'/', "TCL"}};

// A positive TEC_ID marks a category that belongs to a team competition; here it only decides
// whether the 'e' performance message is sent.
bool TeamCompetition() { return block::LoadedCategory->TEC_ID > 0; }

// The TES of the segment's leader and of the category's leader, 0 when none.
int LeaderTes(bool overall) {
  // The loop runs on after a hit, so when two rows share place 1 the value of the later row is
  // returned.
  int tes = 0;
  for (int i = 0; i < block::Live->EntryCount && i < block::MAX_ENTRIES; ++i) {
    const store::PrfRecord& performance = block::Performances[i];
    // The overall leader is chosen by the entry's status and PAR_TPLACE, but the value still comes
    // from the same row of Performances. Both arrays must therefore stay in the same row order.
    if (overall) {
      const store::ParRecord& entry = block::Entries[i];
      if (entry.PAR_STAT == 'A' && entry.PAR_TPLACE == 1) tes = performance.PRF_M1RES;
    } else if (performance.PRF_STAT == 'O' && performance.PRF_PLACE == 1) {
      tes = performance.PRF_M1RES;
    }
  }
  return tes;
}

// Dividing by a float keeps the fraction that an integer division would drop: 4537 becomes 45.37.
float Points(int hundredths) { return static_cast<float>(hundredths) / 100.0f; }

void SendLtv() {
  const OsisEntry current = CurrentOsisEntry();
  // Without a current entry the message still goes out, with a TES of 0.00 and an empty
  // participant ID.
  const int tes = current ? current.performance->PRF_M1RES : 0;
  BeginOsisDocument(1, "L01");
  AppendOsisText(1, "<Segment_Running Segment_ID=\"%d\" >\r\n", block::CurrentSegment->SCP_ID);
  AppendOsisText(1,
                 "<Action Command=\"LTV\"  Current_Participant_ID=\"%s\" "
                 "Current_Start_Number=\"%d\" />\r\n",
                 PersonIdText(current.person).c_str(), block::Live->CurrentStartNumber);
  AppendOsisText(
      1, "<Prf_Details TES=\"%3.2f\" TES_Leader=\"%3.2f\" TES_Leader_Overall=\"%3.2f\"/>\r\n",
      Points(tes), Points(LeaderTes(false)), Points(LeaderTes(true)));
  AppendOsisText(1, "</Segment_Running>\r\n");
  EndOsisDocument(1);
}

// The JDG and VTR text messages: one Action line in the Segment_Running.
void SendTextAction(const std::string& action) {
  BeginOsisDocument(1, "A01");
  AppendOsisText(1, "<Segment_Running Segment_ID=\"%d\" >\r\n", block::CurrentSegment->SCP_ID);
  // The finished line is passed as an argument to "%s", so that a percent sign in it would not be
  // read as a format.
  AppendOsisText(1, "%s", action.c_str());
  AppendOsisText(1, "</Segment_Running>\r\n");
  EndOsisDocument(1);
}

// Fills a format that takes exactly two ints. A result longer than 159 characters is cut off,
// which would lose the closing "/>", so formats must stay well below that.
std::string Line(const char* format, int first, int second) {
  char line[160];
  std::snprintf(line, sizeof line, format, first, second);
  return line;
}

void SendJdg() {
  SendTextAction(
      Line("<Action Command=\"JDG\"  Current_Start_Number= \"%d\" Judge_ID=\"%d\" />\r\n",
           block::Live->CurrentStartNumber, block::Live->SelectedOfficialId));
}

void SendVtr() {
  // ScoreboardArgument goes out as Sub_Command, so it has to be set before the command is sent;
  // SelectedOfficialId plays the same part for JDG.
  SendTextAction(
      Line("<Action Command=\"VTR\" Current_Start_Number=\"%d\" Sub_Command=\"%d\" />\r\n",
           block::Live->CurrentStartNumber, block::Live->ScoreboardArgument));
}

// Sends the selectors 'a' to 'd', then 'e' in a team competition, and the command's own selector
// last. Command '1' in a team competition thus makes six calls: a, b, c, d, e, 1.
void SendPerformanceMessages(char command) {
  for (const char selector : {'a', 'b', 'c', 'd'}) SendOsisPerformance(selector, 1, 1);
  if (TeamCompetition()) SendOsisPerformance('e', 1, 1);
  SendOsisPerformance(command, 1, 1);
}

// Program paths with '/' between folders, for the comparisons below.
std::string Slashed(std::string path) {
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

// The part of file below the source folder, when the file lies inside it
// and the part names no way out of a destination folder; else empty.
std::string PathBelow(const std::string& source, const std::string& file) {
  // With source "C:\out\" and file "C:\out\a\b.txt" the folder becomes "C:/out", the path
  // "C:/out/a/b.txt" and the result "a/b.txt". Trailing slashes are dropped from the folder so
  // that the length tests below count only its name.
  std::string folder = Slashed(source);
  const std::string path = Slashed(file);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  // The path must hold the folder, a slash and at least one more character; this also keeps the
  // index path[folder.size()] in range.
  if (folder.empty() || path.size() <= folder.size() + 1) return {};
  // The slash after the prefix is required, otherwise "C:/out2/a.txt" would count as lying inside
  // "C:/out". The comparison is case-sensitive.
  if (path.compare(0, folder.size(), folder) != 0 || path[folder.size()] != '/') return {};
  const std::string below = path.substr(folder.size() + 1);
  if (below.empty() || below.front() == '/' || below.find(':') != std::string::npos) return {};
  size_t start = 0;
  // Checks each piece between slashes: "a/../b" is refused at its second piece and "a//b" at the
  // empty one. The test is <= so that the empty piece after a trailing slash, as in "a/", is seen
  // and refused too.
  while (start <= below.size()) {
    const size_t end = below.find('/', start);
    const std::string piece = below.substr(start, end == std::string::npos ? end : end - start);
    if (piece == ".." || piece == "." || piece.empty()) return {};
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return below;
}

}  // namespace

void SendOsisFileTransfer() {
  char text[sizeof block::Live->TransferDestination];
  char file[sizeof block::Live->TransferFile];
  // Text and file name are copied once, so the log line, the copying and the message all work with
  // the same values.
  block::CopyFileTransfer(text, sizeof text, file, sizeof file);
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_NOTICE, 0, "OSIS Send %s", text);
  const std::string below = PathBelow(block::Live->TransferSourcePath, file);
  for (int n = 1; n <= 3; ++n) {
    const std::string key = "xferdest" + std::to_string(n) + "path";
    // The folder as the key names it, however long.
    const std::string folder = os::IniReadPath(IniFilePath, "General", key, "NIX");
    // "NIX" is the default for a key that is not there, so a destination that is not configured is
    // passed over without a log entry.
    if (folder == "NIX") continue;
    if (below.empty()) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
                 "OSIS file transfer: %s does not lie inside xferSourcePath %s, not copied to "
                 "XferDest %d",
                 file, block::Live->TransferSourcePath, n);
      continue;
    }
    const std::string target = os::JoinPath(Slashed(folder), below);
    // A failed copy is only logged; the remaining destinations are still tried and the text is
    // still sent.
    if (!store::CopyFileOver(Slashed(file), target)) {
      LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0, "Error Copying File to XferDest %d %s", n,
                 target.c_str());
    }
  }
  // The text follows the copying, so whatever could be copied is in place before clients read it.
  BeginOsisMessage(1, "XXX");
  AppendOsisVerbatim(1, text);
  EndOsisMessage(1);
}

void SendOsisRefresh(char command) {
  SendOsisEventOverviewByCategory();
  SendOsisSegmentStart();
  SendOsisRanking();
  SendOsisPerformance(command, 0, 1);
  SendOsisElementList('X', false);
  SendOsisDeductionList();
  // Must come before SendOsisClock, which otherwise sends nothing when the running time equals the
  // last one sent, and a newly joined client would be left without a clock.
  ForgetOsisRunningTime();
  SendOsisClock();
}

int SendOsisCommand(char command) {
  // This check stands before all work, so with no channel open even 'Y' copies no file.
  if (OpenOsisPublicCount == 0 && OpenOsisPrivateCount == 0) return 1;
  for (const ActionRow& row : kActions) {
    if (row.command == command) {
      SendOsisAction(row.part, row.code);
      return 1;
    }
  }
  for (const TimerRow& row : kTimers) {
    if (row.command == command) {
      SendOsisTimerAction(1, row.code);
      return 1;
    }
  }
  switch (command) {
    case '!':
      SendLtv();
      break;
    case '%':
      SendOsisRefresh(command);
      // The only difference from 'I': the marks of each judge slot follow the refresh. Slots
      // without an official send nothing.
      for (int slot = 0; slot < JUDGE_SLOTS; ++slot) SendOsisJudgeMarks(slot);
      break;
    case 'I':
      SendOsisRefresh(command);
      break;
    case ',':
      // ClockContinues serves as the blank flag: when it is set, four blanks go out in place of
      // the running time.
      SendOsisClockAction(1, "TST", block::Live->ClockContinues);
      break;
    case '1':
    case '7':
      SendPerformanceMessages(command);
      break;
    case '6':
      SendOsisKeepAliveAnswer();
      break;
    case '=':
      // The reduced overview goes first, so clients have the segment's data before the SST action
      // arrives.
      SendOsisEventOverview(1);
      SendOsisAction(1, "SST");
      break;
    case 'J':
      SendJdg();
      break;
    case 'S':
      // Two messages in two parts: JOF in part 2, just as command 'B' sends it, then STP in part
      // 1.
      SendOsisAction(2, "JOF");
      SendOsisAction(1, "STP");
      break;
    case 'U':
      SendOsisScheduleStatus();
      break;
    case 'V':
      SendVtr();
      break;
    case 'X':
      SendOsisMedians();
      break;
    case 'Y':
      SendOsisFileTransfer();
      break;
    case 'z':
      SendOsisPerformance('z', 1, 1);
      break;
    default:
      break;
  }
  return 1;
}

}  // namespace skx::osis
