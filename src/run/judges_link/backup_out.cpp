#include "run/judges_link/backup_out.h"

#include <cstring>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "platform/os/clock.h"
#include "platform/os/file_io.h"
#include "platform/os/ini.h"
#include "platform/os/paths.h"
#include "run/judges_link/judge_maps.h"
#include "run/judges_link/line_assembler.h"
#include "run/judges_link/line_text.h"
#include "run/judges_link/received_lines.h"
#include "run/judges_link/state_lines.h"
#include "run/judges_link/timing_log.h"
#include "scoring/calc/judges_line_rules.h"
#include "scoring/verify/code_text.h"

namespace skx::run {

namespace {

constexpr int kBonusCode = 99;
constexpr int kDeductionKinds = 10;
constexpr int kOwnDeduction = 10;

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

template <size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// Element e's code as the judges' system sent it, so that a replay enters
// it again as the run did; an element typed by hand, which the judges'
// system never sent, goes as typed, without the program's verification
// marks, which a replay would take for part of the code.
std::string ElementCodeAsSent(const block::LiveScoreRecord& live, int e) {
  const std::string entered = Text(live.EnteredElements[e]);
  if (!entered.empty()) return entered;
  return verify::RemoveEvery(Text(live.ExecutedElements[e]), "*");
}

void AddElementDeductionLines(std::vector<std::string>& lines) {
  const block::LiveScoreRecord& live = *block::Live;
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    const int16_t own = live.ElementDeductions[e][kOwnDeduction];
    if (own > 0) lines.push_back(LineText("KE%2.2d%3.1f", e + 1, -own / 100.0));
    for (int kind = 1; kind <= kDeductionKinds; ++kind) {
      const int16_t value = live.ElementDeductions[e][kind - 1];
      if (value <= 0) continue;
      // The kind field has one digit: kind 10 is written as 0, which reads
      // back as kind 10.
      lines.push_back(LineText("KM%2.2d%1.1d%3.1f", e + 1, kind % kDeductionKinds, -value / 100.0));
    }
  }
}

}  // namespace

std::string BackupOutPath() {
  // The folder as the key names it, however long.
  const std::string folder = os::IniReadPath(IniFilePath, "IRJudge", "BackupOut", "");
  const std::string name = LineText("QM%02d_", block::CurrentPerformance->PRF_STNUM) +
                           FileNamePart(scoring::DisciplineWord(block::LoadedCategory->CAT_GENDER,
                                                                block::LoadedCategory->CAT_TYPE)) +
                           "_" + FileNamePart(block::CurrentSegment->SCP_SNAM) + ".tlo";
  return os::JoinPath(!folder.empty() ? folder : std::string(WorkingFolder), name);
}

std::vector<std::string> BackupOutLines() {
  const block::LiveScoreRecord& live = *block::Live;
  std::vector<std::string> lines;
  for (int e = 0; e < PROGRAM_ELEMENTS; ++e) {
    if (live.ElementConfirmations[e] != 'X') continue;
    lines.push_back(LineText("E%2.2d%s", e + 1, ElementCodeAsSent(live, e).c_str()));
    lines.push_back(LineText("I%2.2d%s", e + 1, live.ElementInfos[e]));
    lines.push_back(LineText("e%2.2d%s", e + 1, live.ElementTimes[e]));
    lines.push_back("V1");
    // The code as the program holds it - the verification's marks, or an
    // operator's correction, which no verification ran over - so that the
    // replay's re-evaluation ends with it (a line the judges' system's
    // protocol reads as nothing). A code too long for a line is left to the
    // re-evaluation.
    const std::string stated =
        LineText("%s%2.2d%s", STATED_CODE_COMMAND, e + 1, live.ExecutedElements[e]);
    if (stated.size() <= JUDGES_LINE_CHARS) lines.push_back(stated);
  }
  if (live.ElementsConfirmed == 1) lines.push_back("F201");
  SlotChoice everySlot;
  everySlot.seatedWithPosition = false;
  everySlot.wireComponents = false;
  Append(lines, GradeLines(everySlot));
  Append(lines, ComponentMarkLines(everySlot));
  if (live.BonusPoints > 0)
    lines.push_back(LineText("K%2.2d%3.1f", kBonusCode, live.BonusPoints / 100.0));
  Append(lines, DeductionLines(false));
  AddElementDeductionLines(lines);
  Append(lines, DeductionVoteLines(SlotChoice{}));
  for (int slot = 0; slot < JUDGE_SLOTS; ++slot)
    if (live.JudgeStates[slot].Confirmed == 1)
      lines.push_back(LineText("F%2.2d1", JudgePositionMap[slot] + 1));
  return lines;
}

int WriteBackupOut() {
  const std::string path = BackupOutPath();
  const os::LocalTime now = os::NowLocal();
  std::string text;
  for (const std::string& line : BackupOutLines()) text += TimingLogEntry(now, 'X', line.c_str());
  // The file is replaced whole: a full disk or a stop half way leaves the
  // file that was there, never a performance cut short.
  if (!os::ReplaceFile(os::NativePath(os::ResolvePath(path)), text)) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0, "IRJudge: Can not write file %s", path.c_str());
    return 0;
  }
  return 1;
}

}  // namespace skx::run
