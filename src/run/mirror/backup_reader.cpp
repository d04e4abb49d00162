#include "run/mirror/backup_reader.h"

#include <cstring>
#include <memory>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_attribute_readers.h"
#include "core/xml/xml_document.h"
#include "core/xml/xml_node.h"
#include "platform/ui/controls.h"
#include "platform/ui/messaging.h"
#include "platform/ui/window.h"
#include "run/clock/clock_ids.h"
#include "run/clock/performance_clock.h"
#include "run/judges_link/received_lines.h"
#include "run/mirror/backup_apply.h"
#include "run/mirror/backup_message.h"
#include "run/mirror/backup_transport.h"
#include "run/window/rerank.h"
#include "run/window/run_commands.h"
#include "run/window/run_state.h"
#include "run/window/run_window.h"
#include "scoring/calc/category_ranking.h"
#include "scoring/calc/segment_calc.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"

namespace skx::run {

namespace {

// The elements window's refills: its element list, and its score list 2319.
constexpr int kRefillElements = 1005;
constexpr int kRefillScores = 2368;
constexpr int kCloseOk = 1, kCloseCancel = 2;

// The buttons the run window mirrors by their own number and that a BTN
// presses here: the letter buttons, Name, Verify, the judges on and off, the
// panel lock and the clock's Time +, Time -, Pause, Stop and Clear. Closing,
// the 1st score, Next and Prev. have their own entries below.
constexpr int kMirroredButtons[] = {
    // Buttons that issue their scoreboard letter.
    3071, 3072, 2901, 2008, 2020, 2359, 2007, 2015, 2006, 2352, 3053, 2358, 2363, 2024, 2025, 2016,
    2022, 2026, 3077, 2003,
    // Name, Verify, the judges on and off, the panel lock.
    CMD_NAME, CMD_VERIFY, CMD_JUDGES_ON, CMD_JUDGES_OFF, CMD_LOCK_PANEL,
    // The clock.
    CMD_TIME_PLUS, CMD_TIME_MINUS, CMD_CLOCK_PAUSE, CMD_CLOCK_STOP, CMD_CLOCK_CLEAR};

ui::Window* gMarksWindow = nullptr;
bool gMarksWindowOpen = false;
int32_t gEventId = -1;
int32_t gCategoryId = -1;
int32_t gSegmentId = -1;
int32_t gActiveStartNumber = -1;
// The message being applied (ApplyBackupMessage sets it for its two stages).
const BackupMessage* gMessage = nullptr;

void Log(int severity, const char* format, const char* a, const char* b = "") {
  LogMessage(0, LOG_GROUP_PROGRAM, severity, 0, format, a, b);
}

template <typename T>
void Set(T& slot, const std::optional<int32_t>& value) {
  if (value) slot = static_cast<T>(*value);
}

void SetStatus(char& slot, const std::optional<char>& status) {
  if (status) slot = *status;
}

bool IsMirroredButton(int code) {
  for (int button : kMirroredButtons)
    if (button == code) return true;
  return false;
}

// The remembered run window, forgotten when it has gone in the meantime.
ui::Window* MarksWindow() {
  if (gMarksWindow != nullptr && !ui::IsWindow(gMarksWindow)) {
    gMarksWindow = nullptr;
    gMarksWindowOpen = false;
  }
  return gMarksWindow;
}

void ForgetMarksWindow() {
  gMarksWindow = nullptr;
  gMarksWindowOpen = false;
}

void CommandToElementsWindow(int command) {
  ui::Window* elements = Run().ElementListWindow;
  if (elements != nullptr && ui::IsWindow(elements)) (void)ui::SendCommand(elements, command);
}

// True when the run window is open on the row the text names, whose status
// then goes into the loaded records as well; a row of another segment's
// (or category's, team competition's) goes into its table only. A text that
// loads its segment takes the statuses with it.
bool RunWindowHas(int32_t loadedId, int32_t namedId, const char* what) {
  if (!gMarksWindowOpen || gMessage->loadData == 1) return false;
  if (loadedId == namedId) return true;
  LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
             "Backup: %s names %s %d, the run window has %d open: only its table takes it.",
             gMessage->command.c_str(), what, namedId, loadedId);
  return false;
}

// The run's state: texts that load the segment without opening the run
// window (INI opens it).
bool IsStateText(const BackupMessage& m) { return m.loadData == 1 && m.command != "INI"; }

// The segment's start fields that the run's state carries go into the
// loaded segment, whose save writes them (the start numbers through the live
// record, as every save does). A run window open here keeps its own.
void ApplySegmentStart(const BackupMessage& m) {
  if (gMarksWindowOpen) return;
  if (m.segmentStart) block::CurrentSegment->SCP_START = int16_t(*m.segmentStart);
  Set(block::Live->CurrentStartNumber, m.currentStartNumber);
  Set(block::Live->LastStartNumber, m.lastStartNumber);
  Set(block::Live->NextStartNumber, m.nextStartNumber);
}

void OpenRunWindow() {
  ui::Window* window =
      StartRunEventFor(gEventId, gCategoryId, gSegmentId, int16_t(gActiveStartNumber));
  if (window == nullptr) return;
  gMarksWindow = window;
  gMarksWindowOpen = true;
}

}  // namespace

void SetBackupMarksWindow(ui::Window* runWindow) {
  gMarksWindow = runWindow;
  gMarksWindowOpen = true;
}

void ClearBackupMarksWindow() { ForgetMarksWindow(); }

BackupReaderState CurrentBackupReaderState() {
  return {gMarksWindow, gMarksWindowOpen, gEventId, gCategoryId, gSegmentId, gActiveStartNumber};
}

void ResetBackupReaderState() {
  ForgetMarksWindow();
  gEventId = gCategoryId = gSegmentId = gActiveStartNumber = -1;
}

bool ReadBackupEvent() {
  const BackupMessage& m = *gMessage;
  if (!m.hasEvent) {
    gEventId = -1;
    return true;
  }
  gEventId = m.eventId;
  store::EvtRecord event{};
  (void)store::EvtAccess(gEventId, store::ACCESS_READ, &event);
  if (event.EVT_ID != gEventId || m.eventCode != event.EVT_SNAME) {
    gEventId = -1;
    return false;
  }
  return true;
}

bool ReadBackupCategory() {
  const BackupMessage& m = *gMessage;
  if (!m.hasCategory) {
    gCategoryId = -1;
    return true;
  }
  gCategoryId = m.categoryId;
  store::CatRecord category{};
  (void)store::CatAccess(gCategoryId, store::ACCESS_READ, &category);
  if (category.CAT_ID != gCategoryId || m.categoryName != category.CAT_NAME) {
    gCategoryId = -1;
    return false;
  }
  SetStatus(category.CAT_STAT, m.categoryStatus);
  (void)store::CatAccess(gCategoryId, store::ACCESS_WRITE, &category);
  if (RunWindowHas(block::LoadedCategory->CAT_ID, gCategoryId, "category"))
    SetStatus(block::LoadedCategory->CAT_STAT, m.categoryStatus);
  return true;
}

bool ReadBackupSegment() {
  const BackupMessage& m = *gMessage;
  if (!m.hasSegment) {
    gSegmentId = -1;
    return true;
  }
  gSegmentId = m.segmentId;
  gActiveStartNumber = m.activeStartNumber;
  store::ScpRecord segment{};
  (void)store::ScpAccess(gSegmentId, store::ACCESS_READ, &segment);
  if (segment.SCP_ID != gSegmentId || m.segmentName != segment.SCP_NAME) {
    gSegmentId = -1;
    return false;
  }
  SetStatus(segment.SCP_STAT, m.segmentStatus);
  (void)store::ScpAccess(gSegmentId, store::ACCESS_WRITE, &segment);
  store::TimRecord row{};
  const bool hasRow = store::TimAccessBySegment(gSegmentId, store::ACCESS_READ, &row) == 0;
  if (hasRow) {
    SetStatus(row.TIM_STATUS, m.timeScheduleStatus);
    (void)store::TimAccessBySegment(gSegmentId, store::ACCESS_WRITE, &row);
  }
  if (RunWindowHas(block::CurrentSegment->SCP_ID, gSegmentId, "segment")) {
    block::CurrentSegment->SCP_STAT = segment.SCP_STAT;
    if (hasRow && block::CurrentTimeRow) block::CurrentTimeRow->TIM_STATUS = row.TIM_STATUS;
  }
  return true;
}

void ReadBackupTeamEvent() {
  const BackupMessage& m = *gMessage;
  if (!m.hasTeamEvent || m.teamCompetitionId <= 0) return;
  store::TecRecord team{};
  if (store::TecAccess(m.teamCompetitionId, store::ACCESS_READ, &team) != 0) return;
  SetStatus(team.TEC_STAT, m.teamCompetitionStatus);
  (void)store::TecAccess(m.teamCompetitionId, store::ACCESS_WRITE, &team);
  if (RunWindowHas(block::LoadedTeamCompetition->TEC_ID, m.teamCompetitionId, "team competition"))
    SetStatus(block::LoadedTeamCompetition->TEC_STAT, m.teamCompetitionStatus);
}

void ReadBackupTeams() {
  for (const BackupTeamItem& team : gMessage->teams) {
    if (team.teamEntryId <= 0 || team.index < 0) continue;
    block::TeamEntries[team.index].CTE_STAT = team.status;
  }
}

void ReadBackupElements(store::PrfRecord& performance, const BackupCompetitorItem& c, bool live) {
  block::LiveScoreRecord& l = *block::Live;
  for (const BackupElementItem& e : c.elements) {
    if (e.index < 0) continue;
    const int i = e.index;
    // A writer that does not carry the code as entered gives the executed
    // one for it.
    const std::string& entered = e.entered ? *e.entered : e.name;
    if (live) {
      CopyText(l.EnteredElements[i], entered.c_str());
      CopyText(l.ExecutedElements[i], e.name.c_str());
      CopyText(l.ElementTimes[i], e.time.c_str());
      CopyText(l.ElementInfos[i], e.info.c_str());
      if (e.half > 0) l.ElementHalves[i] = int16_t(e.half);
      SetStatus(l.ElementConfirmations[i], e.confirmed);
    } else {
      CopyText(performance.PRF_INAEnn[i], entered.c_str());
      CopyText(performance.PRF_XNAEnn[i], e.name.c_str());
      CopyText(performance.PRF_XTCEnn[i], e.time.c_str());
      CopyText(performance.PRF_EnnINF[i], e.info.c_str());
      if (e.half > 0) performance.PRF_EnnHLF[i] = int16_t(e.half);
      SetStatus(performance.PRF_XCFEnn[i], e.confirmed);
    }
  }
}

void ReadBackupDeductions(store::PrfRecord& performance, const BackupCompetitorItem& c, bool live) {
  block::LiveScoreRecord& l = *block::Live;
  for (const BackupValueItem& d : c.deductions) {
    if (d.index < 0) continue;
    Set(live ? l.Deductions[d.index] : performance.PRF_DEDnn[d.index], d.value);
  }
  for (const BackupValueItem& d : c.elementDeductions) {
    if (d.index < 0 || d.second < 0) continue;
    Set(live ? l.ElementDeductions[d.second][d.index] : performance.PRF_EnnDnn[d.second][d.index],
        d.value);
  }
}

void ReadBackupJudgeGoe(const BackupJudgeItem& judge, store::PrfRecord& performance, bool live) {
  const int j = judge.judge;
  for (const BackupValueItem& g : judge.goe) {
    if (g.index < 0) continue;
    Set(live ? block::Live->GoeMarks[g.index][j] : performance.PRF_EnnJnn[g.index][j], g.value);
  }
}

void ReadBackupJudgeDeductions(const BackupJudgeItem& judge, store::PrfRecord& performance,
                               bool live) {
  const int j = judge.judge;
  for (const BackupValueItem& d : judge.deductions) {
    if (d.index < 0) continue;
    Set(live ? block::Live->JudgeDeductions[d.index][j] : performance.PRF_DnnJnn[d.index][j],
        d.value);
  }
}

void ReadBackupJudgeCriteria(const BackupJudgeItem& judge, store::PrfRecord& performance,
                             bool live) {
  const int j = judge.judge;
  for (const BackupValueItem& c : judge.components) {
    if (c.index < 0) continue;
    Set(live ? block::Live->ComponentMarks[c.index][j] : performance.PRF_CnnJnn[c.index][j],
        c.value);
  }
}

void ReadBackupJudgeData(store::PrfRecord& performance, const BackupCompetitorItem& c, bool live) {
  block::LiveScoreRecord& l = *block::Live;
  for (const BackupJudgeItem& judge : c.judges) {
    if (judge.judge < 0) continue;  // without a judge position nothing can be placed
    const int j = judge.judge;
    if (live) {
      Set(l.JudgeElementCounts[j], judge.elementCount);
      Set(l.JudgeComponentCounts[j], judge.componentCount);
      Set(l.JudgeStates[j].Confirmed, judge.enter);
    }
    ReadBackupJudgeGoe(judge, performance, live);
    ReadBackupJudgeDeductions(judge, performance, live);
    ReadBackupJudgeCriteria(judge, performance, live);
  }
}

void ReadBackupCompetitors() {
  // A text that loads the segment (INI) replaces what the open run window
  // showed: its data goes into the records, which the run window that it
  // opens copies into the live record.
  const bool reloads = gMessage->loadData == 1;
  for (const BackupCompetitorItem& c : gMessage->competitors) {
    if (c.personId == 0 || c.entryId == 0 || c.performanceId == 0) continue;
    if (c.startNumber <= 0) continue;
    const int row = block::StartOrder[c.startNumber - 1].row;
    store::ParRecord& entry = block::Entries[row];
    store::PrfRecord& performance = block::Performances[row];
    SetStatus(entry.PAR_STAT, c.entryStatus);
    SetStatus(performance.PRF_STAT, c.performanceStatus);
    const bool live = gMarksWindowOpen && !reloads && c.startNumber == gActiveStartNumber;
    Set(live ? block::Live->PanelLocked : performance.PRF_LOCK, c.panelLock);
    // What a loading text brings is scored afresh.
    if (reloads) performance.Calculated = 0;
    ReadBackupElements(performance, c, live);
    ReadBackupDeductions(performance, c, live);
    ReadBackupJudgeData(performance, c, live);
  }
}

int ApplyBackupData(int load) {
  // All three are read, also after a mismatch.
  const bool event = ReadBackupEvent();
  const bool category = ReadBackupCategory();
  const bool segment = ReadBackupSegment();
  if (!event || !category || !segment) {
    Log(LOG_PROBLEM, "Backup: %s: its event, category or segment is not in this instance's tables.",
        gMessage->command.c_str());
    return 0;
  }
  if (load == 1) {
    if (scoring::LoadSegment(gEventId, gCategoryId, gSegmentId) != 0) {
      Log(LOG_PROBLEM, "Backup: %s: the segment could not be loaded.", gMessage->command.c_str());
      gSegmentId = -1;  // nothing to open
      return 0;
    }
    // The start numbers of a loading text are checked against the entries
    // just loaded, before anything of the competitors is applied.
    const std::string problem = CheckBackupStartNumbers(*gMessage, block::Live->EntryCount);
    if (!problem.empty()) {
      Log(LOG_PROBLEM, "Backup: %s dropped: %s.", gMessage->command.c_str(), problem.c_str());
      gSegmentId = -1;
      return 0;
    }
    ApplySegmentStart(*gMessage);
  }
  ReadBackupTeamEvent();
  ReadBackupCompetitors();
  ReadBackupTeams();
  if (IsStateText(*gMessage)) {
    // No run window opens to score what the state brought: its statuses,
    // elements, deductions and marks are scored and placed here, segment
    // and category, as the primary's run window did with them.
    (void)scoring::UpdateSegmentResult();
    (void)scoring::UpdateCategoryResult();
  }
  if (load == 1 && scoring::SaveSegment() != 0)
    Log(LOG_PROBLEM, "Backup: %s: the segment could not be saved.", gMessage->command.c_str());
  return 1;
}

void ApplyBackupButton() {
  if (MarksWindow() == nullptr || !gMessage->hasButton) return;
  const int code = gMessage->button;
  switch (code) {
    case kCloseOk:
    case kCloseCancel:
      (void)CloseRunWindowQuietly();
      ForgetMarksWindow();
      return;
    case CMD_NEXT:
      (void)NextCompetitorQuietly();
      return;
    case CMD_FIRST_SCORE:
      (void)FirstScoreWithoutPrompt();
      return;
    case CMD_PREVIOUS:
      (void)PreviousCompetitorQuietly();
      return;
    default:
      break;
  }
  if (!IsMirroredButton(code)) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_INFO, 0, "Backup: BTN %d is no mirrored button, ignored.",
               code);
    return;
  }
  (void)ui::SendCommand(gMarksWindow, code);
}

void ApplyBackupScoreCommands() {
  for (const std::string& line : gMessage->scoreCommands) ProcessBackupIRJudgeLine(line, 0);
}

void ApplyBackupTimeCorrection() {
  // The primary applies every correction it sends, negative ones too; 0 is
  // a cancelled dialog.
  const int32_t seconds = gMessage->timeCorrection.value_or(0);
  PerformanceClock* clock = RunClock();
  if (seconds == 0 || clock == nullptr) return;
  clock->ApplyTimeCorrection(seconds);
  ui::SetItemText(Run().RunWindow, FIELD_CLOCK, block::Live->ClockText);
}

void ApplyBackupJudgeData() {
  const BackupMessage& m = *gMessage;
  block::LiveScoreRecord& live = *block::Live;
  store::PrfRecord& performance = *block::CurrentPerformance;
  if (m.goeElements.present) {
    const int j = m.goeElements.judge;
    for (size_t n = 0; n < m.goeElements.values.size(); ++n)
      live.GoeMarks[n][j] = performance.PRF_EnnJnn[n][j] = int16_t(m.goeElements.values[n]);
  }
  if (m.goeCriterias.present) {
    const int j = m.goeCriterias.judge;
    for (size_t n = 0; n < m.goeCriterias.values.size(); ++n)
      live.ComponentMarks[n][j] = performance.PRF_CnnJnn[n][j] = int16_t(m.goeCriterias.values[n]);
  }
  if (m.judgeDeductions.present) {
    const int j = m.judgeDeductions.judge;
    for (size_t n = 0; n < m.judgeDeductions.values.size(); ++n)
      live.JudgeDeductions[n][j] = performance.PRF_DnnJnn[n][j] =
          int16_t(m.judgeDeductions.values[n]);
  }
  if (m.hasEnter) live.JudgeStates[m.enterJudge].Confirmed = char(m.enterValue);
}

void ApplyBackupNext() { (void)NextCompetitorQuietly(); }
void ApplyBackupPrevious() { (void)PreviousCompetitorQuietly(); }

// Commands that change nothing beyond their data.
bool IsDataOnly(const std::string& command) {
  return command == "CST" || command == "STA" || command == "EJG";
}

void DispatchBackupCommand(const std::string& command) {
  if (command == "INI") {
    if (gEventId >= 0 && gCategoryId >= 0 && gSegmentId >= 0) OpenRunWindow();
    return;
  }
  // Every other command acts on the open run window only.
  if (MarksWindow() == nullptr || !gMarksWindowOpen) {
    if (!IsDataOnly(command))
      Log(LOG_PROBLEM, "Backup: %s not applied: no run window is open.", command.c_str());
    return;
  }
  if (command == "END") {
    (void)CloseRunWindowQuietly();
    ForgetMarksWindow();
    gEventId = gCategoryId = gSegmentId = -1;
  } else if (command == "ELM") {
    CommandToElementsWindow(kRefillElements);
  } else if (command == "BTN") {
    ApplyBackupButton();
  } else if (command == "SCR") {
    ApplyBackupScoreCommands();
  } else if (command == "DED") {
    CommandToElementsWindow(kRefillScores);
  } else if (command == "RRK") {
    RerankAfterChange();
  } else if (command == "TCR") {
    ApplyBackupTimeCorrection();
  } else if (command == "NXT") {
    ApplyBackupNext();
  } else if (command == "PRV") {
    ApplyBackupPrevious();
  } else if (command == "JDA") {
    ApplyBackupJudgeData();
  }
}

void ApplyBackupMessage(const std::string& text) {
  auto document = std::make_unique<xml::XmlDocument>();
  xml::XmlNode* root = nullptr;
  if (document->LoadXml(text) == 0) root = document->FirstChild();
  if (root == nullptr || std::strcmp(xml::XmlNodeName(root), "CalcBackup") != 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "Backup: a received text is no CalcBackup message, dropped.");
    return;
  }
  const BackupMessage message = ReadBackupMessage(root);
  document.reset();
  Log(LOG_INFO, "Backup: %s", message.command.c_str());
  if (!IsBackupClient()) {
    // Only an instance that receives only follows a primary.
    Log(LOG_PROBLEM, "Backup: %s not applied: this instance sends the backup texts.",
        message.command.c_str());
    return;
  }
  // A loading text names entries of the segment it loads: its start numbers
  // are checked again once that is loaded.
  const int32_t entryLimit = message.loadData == 1 ? block::MAX_ENTRIES : block::Live->EntryCount;
  const std::string problem = CheckBackupMessage(message, entryLimit);
  if (!problem.empty()) {
    Log(LOG_PROBLEM, "Backup: %s dropped: %s.", message.command.c_str(), problem.c_str());
    return;
  }
  gMessage = &message;
  // The steps the text before started are done (a judges' line's
  // re-evaluation, a 1st Score's work) and what the run window's live record
  // holds reaches its records, as the time between two texts makes it on
  // the primary: a text applied right after the one before finds what that
  // one left, whatever the pace.
  if (gMarksWindowOpen) FinishPendingSteps();
  // The command runs also after a mismatch: an INI then opens nothing.
  (void)ApplyBackupData(message.loadData);
  DispatchBackupCommand(message.command);
  gMessage = nullptr;
}

}  // namespace skx::run
