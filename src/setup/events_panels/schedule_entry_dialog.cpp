/*
 * Edits one time schedule row in a modal dialog and runs the starting-order timetable for it.
 * Opening follows the row to its segment, category and event, keeps copies of them in a session
 * and fills the controls. OK and the three timetable buttons read the controls into the caller's
 * record and write it to the store. The timetable buttons then load the segment, calculate or
 * print, and read the row again to show what the run left in it.
 */
#include "setup/events_panels/schedule_entry_dialog.h"

#include <cstdint>
#include <string>

#include "core/block/competition_block.h"
#include "core/fields/combo_items.h"
#include "core/fields/dialog_fields.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "core/util/code_tables.h"
#include "core/util/locale_dates.h"
#include "core/util/text_copy.h"
#include "core/util/times.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "scoring/segment/segment_load.h"
#include "setup/browse/browse_context.h"
#include "setup/events_panels/panel_fields.h"
#include "setup/events_panels/panel_services.h"
#include "setup/shell_links/shell_links.h"
#include "setup/timetable/anonymous_plan.h"
#include "setup/timetable/starting_order_plan.h"
#include "setup/warm_up/warm_up_sizes.h"

namespace skx::setup {
namespace {

constexpr int kCaptionId = 2233;
constexpr int kNameId = 2271;
constexpr int kNameChars = 31;
constexpr int kDateId = 2267;
constexpr int kEndId = 2315;
constexpr int kResurfaceId = 1207;
constexpr int kIntroCategoryId = 2319;
constexpr int kJudgingDuringWarmUpId = 2269;
constexpr int kParticipantsId = 2270;
constexpr int kBreakGroupId = 1210;     // break n: base + n - 1
constexpr int kBreakDurationId = 1232;  // break n: base + n - 1
// Nine breaks occupy the ids 1210 to 1218 and 1232 to 1240. A tenth group field would fall on
// 1219, which kTimeFields already uses.
constexpr int kBreaks = 9;
constexpr int kLaterGroupId = 1222;
constexpr int kStatusId = 2313;
constexpr int kOutputStatusId = 2320;
constexpr int kGroupId = 2314;
constexpr int kWarmUpGroupId = 2850;  // group n: base + n - 1
constexpr int kCalcTimingButton = 2316;
constexpr int kPrintWithNamesButton = 2317;
constexpr int kPrintWithoutNamesButton = 2345;
constexpr int kDefaultBreaksButton = 2318;
// Report indexes of the time schedule with and without names.
constexpr int kScheduleWithNamesReport = 20;
constexpr int kScheduleWithoutNamesReport = 18;

// The time fields shown as "hh:mm:ss" and read back as seconds.
struct TimeField {
  int id;
  // A pointer to the member lets one table drive both ShowFields and ReadFields, so a new time
  // field needs only a new row here.
  int32_t store::TimRecord::*member;
  bool readBack;  // "End" is only shown
};
constexpr TimeField kTimeFields[] = {
    {1202, &store::TimRecord::TIM_BEGTIM, true},
    {1221, &store::TimRecord::TIM_BEGTI2, true},
    {kEndId, &store::TimRecord::TIM_ENDTIM, false},
    {kResurfaceId, &store::TimRecord::TIM_RESURF, true},
    {1203, &store::TimRecord::TIM_WARMUP, true},
    {1219, &store::TimRecord::TIM_INTROD, true},
    {1204, &store::TimRecord::TIM_PERFOR, true},
    {1220, &store::TimRecord::TIM_LSTWGR, true},
    {1205, &store::TimRecord::TIM_JUDFST, true},
    {1206, &store::TimRecord::TIM_JUDLST, true},
    {1208, &store::TimRecord::TIM_PREPVC, true},
    {1209, &store::TimRecord::TIM_VC, true},
};

constexpr LetterChoice kIntroCategories[] = {
    {" ", 'a'}, {"All skaters", 'b'}, {"Last group only", 'c'}};
// One combo item per letter, in this order, with its text taken from ScheduleStatusText. The loop
// in ShowFields stops at the terminating zero.
constexpr char kStatusCodes[] = "abcdeghjlmnop";
constexpr LetterChoice kOutputStatuses[] = {
    {"Active", 'A'}, {"Update", 'C'}, {"New", 'N'}, {"Deleted", 'D'}};
constexpr LetterChoice kGroups[] = {{" ", 'a'}, {"Earlier", 'b'}, {"Later", 'c'}};

// Lives for one run of the dialog. The schedule belongs to the caller and is changed in place; the
// other three are private copies that Open fills, and they stay zeroed for a row without a
// segment.
struct ScheduleSession {
  store::TimRecord* schedule = nullptr;
  store::EvtRecord event{};
  store::CatRecord category{};
  store::ScpRecord segment{};
};

// The segment is a parameter because the sizes come from the session's copy at opening and from
// the competition block after a run.
void ShowWarmUpGroups(ui::Window* dialog, const store::ScpRecord& segment) {
  for (int g = 0; g < WARM_UP_GROUPS; ++g)
    ui::SetItemInt(dialog, kWarmUpGroupId + g, segment.SCP_WUGnn[g]);
}

void ShowFields(ui::Window* dialog, const store::TimRecord& t) {
  ui::SetItemText(dialog, kNameId, t.TIM_NAME);
  ui::SetItemText(dialog, kDateId, DateToLocaleText(t.TIM_DATE));
  for (const TimeField& f : kTimeFields) ui::SetItemText(dialog, f.id, SecondsToHms(t.*f.member));
  FillLetterCombo(dialog, kIntroCategoryId, kIntroCategories, t.TIM_INTCAT);
  SetCheckChar(dialog, kJudgingDuringWarmUpId, t.TIM_JDW);
  ui::SetItemInt(dialog, kParticipantsId, t.TIM_NUMPAR, false);
  for (int i = 0; i < kBreaks; ++i) {
    ui::SetItemInt(dialog, kBreakGroupId + i, t.TIM_RAGNMn[i], false);
    ui::SetItemText(dialog, kBreakDurationId + i, SecondsToMinSec(t.TIM_RESDRn[i]));
  }
  ui::SetItemInt(dialog, kLaterGroupId, t.TIM_LGSTWG, false);
  // Filled by hand rather than by FillLetterCombo, because the texts are looked up at run time and
  // not held in a LetterChoice table.
  ResetCombo(dialog, kStatusId);
  for (const char* code = kStatusCodes; *code; ++code)
    AddComboItem(dialog, kStatusId, ScheduleStatusText(*code, 0),
                 static_cast<unsigned char>(*code));
  SelectComboItem(dialog, kStatusId, static_cast<unsigned char>(t.TIM_STATUS));
  FillLetterCombo(dialog, kOutputStatusId, kOutputStatuses, t.TIM_OUTSTA);
  FillLetterCombo(dialog, kGroupId, kGroups, t.TIM_GROUP);
}

// The reverse of ShowFields, except that the end time is skipped. Members without a control, such
// as the row's ids, keep their values, so the record can be written back whole. A combo without a
// selection gives its fallback letter, for instance 'A' for the output status.
void ReadFields(ui::Window* dialog, store::TimRecord& t) {
  // CopyText takes the size of the buffer, so 31 characters plus the terminator make 32.
  CopyText(t.TIM_NAME, kNameChars + 1, ui::GetItemText(dialog, kNameId).c_str());
  (void)ReadDateField(dialog, kDateId, t.TIM_DATE);
  for (const TimeField& f : kTimeFields)
    if (f.readBack) t.*f.member = ReadTimeField(dialog, f.id);
  t.TIM_INTCAT = SelectedLetter(dialog, kIntroCategoryId, 'a');
  t.TIM_JDW = GetCheckChar(dialog, kJudgingDuringWarmUpId);
  t.TIM_NUMPAR = ReadShortNumberField(dialog, kParticipantsId);
  for (int i = 0; i < kBreaks; ++i) {
    t.TIM_RAGNMn[i] = ReadShortNumberField(dialog, kBreakGroupId + i);
    t.TIM_RESDRn[i] = ReadTimeField(dialog, kBreakDurationId + i);
  }
  t.TIM_LGSTWG = ReadShortNumberField(dialog, kLaterGroupId);
  t.TIM_STATUS = SelectedLetter(dialog, kStatusId, 'c');
  t.TIM_OUTSTA = SelectedLetter(dialog, kOutputStatusId, 'A');
  t.TIM_GROUP = SelectedLetter(dialog, kGroupId, 'a');
}

// Each read supplies the key for the next: the row's SCP_ID gives the segment, its CAT_ID the
// category, its EVT_ID the event. The order therefore cannot change.
void Open(ui::Window* dialog, ScheduleSession& s) {
  store::TimRecord& t = *s.schedule;
  // A row with SCP_ID 0 skips the lookups, and its caption and warm-up group fields are not
  // filled; the row's own fields are shown all the same.
  if (t.SCP_ID != 0) {
    (void)store::ScpAccess(t.SCP_ID, store::ACCESS_READ, &s.segment);
    (void)store::CatAccess(s.segment.CAT_ID, store::ACCESS_READ, &s.category);
    (void)store::EvtAccess(s.category.EVT_ID, store::ACCESS_READ, &s.event);
    ui::SetItemText(
        dialog, kCaptionId,
        std::string(s.event.EVT_SNAME) + " - " + s.category.CAT_NAME + " - " + s.segment.SCP_NAME);
    // Changes only the record in memory; the store receives it with the next Store.
    t.EVT_ID = s.event.EVT_ID;
    ShowWarmUpGroups(dialog, s.segment);
  }
  ShowFields(dialog, t);
}

// Brings the record up to date from the controls before writing it. A failed write is logged and
// not returned, so callers carry on either way.
void Store(ui::Window* dialog, store::TimRecord& t) {
  ReadFields(dialog, t);
  if (store::TimAccess(t.TIM_ID, store::ACCESS_WRITE, &t) != 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "Time schedule: the row %d could not be written.", static_cast<int>(t.TIM_ID));
}

// After a timetable run: the row as the run left it, with its end and count.
void Refresh(ui::Window* dialog, store::TimRecord& t, bool groups) {
  (void)store::TimAccess(t.TIM_ID, store::ACCESS_READ, &t);
  ui::SetItemText(dialog, kEndId, SecondsToHms(t.TIM_ENDTIM));
  ui::SetItemInt(dialog, kParticipantsId, t.TIM_NUMPAR, false);
  // Uses the segment in the competition block, since the session's copy is read only at opening
  // and would show the earlier sizes.
  if (groups) ShowWarmUpGroups(dialog, *block::CurrentSegment);
}

// Storing has to come first: Refresh reads the row from the store over the record, which would
// bring back the old values if the edits had not been written.
void RunTimetable(ui::Window* dialog, ScheduleSession& s, int button) {
  Store(dialog, *s.schedule);
  // When the segment cannot be loaded, nothing is calculated or printed, but the row has already
  // been written.
  if (scoring::LoadSegment(s.event.EVT_ID, s.category.CAT_ID, s.segment.SCP_ID) != 0) return;
  // A segment without a schedule row or a cancelled count changes nothing;
  // the fields show the row as it stands either way.
  switch (button) {
    // The only button that calculates without printing, and the only one that passes true to the
    // calculation.
    case kCalcTimingButton:
      (void)CalcStartingOrderSchedule(true);
      Refresh(dialog, *s.schedule, true);
      ui::SetFocus(dialog);
      break;
    case kPrintWithNamesButton:
      (void)BuildTimetable();
      PrintScheduleReport(kScheduleWithNamesReport);
      // The warm-up group fields are left as they are after BuildTimetable; both other buttons
      // show them again.
      Refresh(dialog, *s.schedule, false);
      break;
    // Stands for the button without names, because the dialog procedure passes only the three
    // timetable ids.
    default:
      (void)CalcStartingOrderSchedule(false);
      PrintScheduleReport(kScheduleWithoutNamesReport);
      Refresh(dialog, *s.schedule, true);
      break;
  }
}

// Works on the controls alone. The resurfacing time as typed goes into all nine breaks, so 900
// seconds there gives nine breaks of 900 seconds, and the later group's field returns to the
// record's value. Nothing reaches the record until OK or a timetable button stores it.
void DefaultBreaks(ui::Window* dialog, const store::TimRecord& t) {
  const int32_t resurface = ReadTimeField(dialog, kResurfaceId);
  for (int i = 0; i < kBreaks; ++i)
    ui::SetItemText(dialog, kBreakDurationId + i, SecondsToMinSec(resurface));
  ui::SetItemInt(dialog, kLaterGroupId, t.TIM_LGSTWG, false);
}

// Returns 1 for a message it has dealt with and 0 for the rest, which the dialog's default
// handling then takes.
intptr_t ScheduleEntryDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                 ScheduleSession& s) {
  if (message == ui::kMsgInitDialog) {
    Open(dialog, s);
    return 1;
  }
  if (message != ui::kMsgCommand) return 0;
  switch (const int id = ui::CommandId(wParam)) {
    case ui::kIdOk:
      // Stored before the dialog ends, while the controls can still be read.
      Store(dialog, *s.schedule);
      ui::EndDialog(dialog, ui::kIdOk);
      return 1;
    case ui::kIdCancel:
      ui::EndDialog(dialog, ui::kIdCancel);
      return 1;
    case kCalcTimingButton:
    case kPrintWithNamesButton:
    case kPrintWithoutNamesButton:
      RunTimetable(dialog, s, id);
      return 1;
    case kDefaultBreaksButton:
      DefaultBreaks(dialog, *s.schedule);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

int ShowScheduleEntryDialog(store::TimRecord& schedule) {
  // Can live on the stack and be captured by reference because the modal call returns only once
  // the dialog has ended.
  ScheduleSession session;
  session.schedule = &schedule;
  return static_cast<int>(ui::RunModalDialog(
      "SCP_TIM_DLG", ShellMainWindow(),
      [&session](ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
        return ScheduleEntryDialogProc(dialog, message, wParam, session);
      }));
}

}  // namespace skx::setup
