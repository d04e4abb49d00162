/*
 * Edits one event record in a modal dialog. EditEvent passes the record's address to
 * EventDialogProc, which keeps it as a window property, so later commands find the same record.
 * Open fills the controls from the record and Confirm copies them back on OK, while a new
 * competition type goes into the record as soon as it is chosen. Person links are attached in Open
 * and detached in Close, which OK and Cancel both go through, so Confirm must read them before
 * that.
 */
#include "setup/events/event_dialog.h"

#include "core/fields/combo_items.h"
#include "core/fields/dialog_fields.h"
#include "core/fields/text_fields.h"
#include "core/store/last_ids.h"
#include "core/store/records.h"
#include "core/util/locale_dates.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/events/combo_tables.h"
#include "setup/person_links/person_link.h"
#include "setup/persons/person_search.h"
#include "setup/segment_setup/segment_setup.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

constexpr char kEventProperty[] = "EVT_EDIT";
constexpr int kTitleFields = 3;
constexpr int kLinks[] = {EVENT_REPRESENTATIVE_ID, EVENT_DELEGATE1_ID, EVENT_DELEGATE2_ID,
                          EVENT_DELEGATE3_ID};
constexpr char kFiveJudges = 'B';

constexpr const char* kInternationalQuestion =
    "The setting \"International Competition\" requires \n"
    "to reset all values of parameter dialog boxes\n"
    "in all segments of the current event to its default QEV values!\n"
    "\n"
    "Do you wish to continue anyway?";
constexpr const char* kOtherQuestion =
    "Set all values of the parameter dialog boxes\n"
    "in all segments of the current event to its default values.\n"
    "\n"
    "Do you wish to continue anyway?";

// The members are arrays of different lengths, so a function without captures returns the start of
// each one and a single table serves both Open and Confirm.
struct TextField {
  int id;
  char* (*member)(store::EvtRecord&);
  int chars;
};

// The plain text fields with the number of characters OK keeps.
const TextField kTexts[] = {
    {EVENT_NAME_ID, [](store::EvtRecord& e) { return e.EVT_NAME; }, 50},
    {EVENT_LIST_NAME_ID, [](store::EvtRecord& e) { return e.EVT_LNAME; }, 50},
    {EVENT_SHORT_NAME_ID, [](store::EvtRecord& e) { return e.EVT_SNAME; }, 10},
    {EVENT_PLACE_ID, [](store::EvtRecord& e) { return e.EVT_PLACE; }, 50},
    {EVENT_NATION_ID, [](store::EvtRecord& e) { return e.EVT_NATION; }, 3},
    {EVENT_RINK_NAME_ID, [](store::EvtRecord& e) { return e.EVT_R1NAM; }, 30},
    {EVENT_RINK_SIZE_ID, [](store::EvtRecord& e) { return e.EVT_R1SIZE; }, 10},
    {EVENT_ICE_ID, [](store::EvtRecord& e) { return e.EVT_R1COND; }, 10},
    {EVENT_EXTERNAL_ID, [](store::EvtRecord& e) { return e.EVT_EXTDT; }, 34},
    {EVENT_REGNO_ID, [](store::EvtRecord& e) { return e.EVT_REGNO; }, 34},
    {EVENT_NATION_TEXT_ID, [](store::EvtRecord& e) { return e.EVT_NATTXT; }, 10},
    {EVENT_SPONSOR_ID, [](store::EvtRecord& e) { return e.EVT_PSPONS; }, 50},
};

store::EvtRecord* EventOf(ui::Window* dialog) {
  return reinterpret_cast<store::EvtRecord*>(ui::GetProp(dialog, kEventProperty));
}

// Maps a link control to the person id it edits. The delegate ids have to stay consecutive: 2292 -
// 2291 gives index 1, the second delegate. The index is not checked, so callers pass only ids from
// kLinks.
int32_t* LinkMember(store::EvtRecord& event, int link) {
  if (link == EVENT_REPRESENTATIVE_ID) return &event.EVT_REPPID;
  return &event.EVT_TDnPID[link - EVENT_DELEGATE1_ID];
}

// An international event has no choice of trimmed mean, so the combo is greyed; Confirm still
// reads the value it shows.
void EnableTrimmedMean(ui::Window* dialog, char competitionType) {
  ui::EnableItem(dialog, EVENT_TRIMMED_MEAN_ID, competitionType != INTERNATIONAL_COMPETITION);
}

void Open(ui::Window* dialog, store::EvtRecord& event) {
  for (int link : kLinks) (void)AttachPersonLink(dialog, link, *LinkMember(event, link));
  // The third delegate is hidden but still attached, and Confirm reads its link like the others,
  // so every entry of kLinks is handled alike.
  ui::ShowItem(dialog, EVENT_DELEGATE3_ID, false);
  for (const TextField& field : kTexts) ui::SetItemText(dialog, field.id, field.member(event));
  ui::SetItemText(dialog, EVENT_BEGIN_ID, DateToLocaleText(event.EVT_BEGDAT));
  ui::SetItemText(dialog, EVENT_END_ID, DateToLocaleText(event.EVT_ENDDAT));
  for (int i = 0; i < kTitleFields; ++i)
    ui::SetItemText(dialog, EVENT_TITLE1_ID + i, event.EVT_TITLEn[i]);
  FillComboEntries(dialog, EVENT_STATUS_ID, EVENT_STATUS_ENTRIES, event.EVT_STAT);
  FillComboEntries(dialog, EVENT_COMPETITION_TYPE_ID, COMPETITION_TYPE_ENTRIES, event.EVT_CMPTYP);
  FillComboEntries(dialog, EVENT_CALCULATION_ID, CALCULATION_ENTRIES, event.EVT_TYPE);
  FillComboEntries(dialog, EVENT_TRIMMED_MEAN_ID, TRIMMED_MEAN_ENTRIES, event.EVT_CALCTM);
  FillComboEntries(dialog, EVENT_LANGUAGE_ID, PRINTING_LANGUAGE_ENTRIES, event.EVT_PLANG);
  EnableTrimmedMean(dialog, event.EVT_CMPTYP);
}

bool AskYesNo(ui::Window* dialog, const char* text, const char* caption) {
  return ui::ShowMessageBox(dialog, text, caption, ui::kBoxYesNo | ui::kBoxIconQuestion) ==
         ui::kIdYes;
}

bool AnySegment() { return store::LastScpId() > 0; }

// The new type is stored at once; where segments exist the operator decides
// whether they are all reset to the defaults of that type now.
void ChangeCompetitionType(ui::Window* dialog, store::EvtRecord& event) {
  // The earlier type is kept because the record is overwritten before the question, and a refusal
  // has to put it back.
  const char previous = event.EVT_CMPTYP;
  const char chosen = static_cast<char>(
      GetComboSelection(dialog, EVENT_COMPETITION_TYPE_ID, INTERNATIONAL_COMPETITION));
  event.EVT_CMPTYP = chosen;
  if (chosen == previous) return;
  // Refusing differs by type: a No to the international question returns to the earlier type,
  // while a No to the other question keeps the new type and leaves the segments' values as they
  // are. Without segments neither question is asked.
  if (AnySegment()) {
    bool reset = false;
    if (chosen == INTERNATIONAL_COMPETITION) {
      if (!AskYesNo(dialog, kInternationalQuestion, "QEV Competition")) {
        // Combo and record go back together; otherwise OK would read the refused type from the
        // combo and store it after all.
        ui::ListSetCurSel(dialog, EVENT_COMPETITION_TYPE_ID, -1);
        SelectComboItem(dialog, EVENT_COMPETITION_TYPE_ID, previous);
        event.EVT_CMPTYP = previous;
        return;
      }
      // The combo is set here because it is greyed below and OK stores what it shows, 'B' in this
      // case.
      SelectComboItem(dialog, EVENT_TRIMMED_MEAN_ID, kFiveJudges);
      reset = true;
    } else {
      reset = AskYesNo(dialog, kOtherQuestion, "Other Competition");
    }
    if (reset) (void)ReapplySegmentSetups(nullptr, event.EVT_ID, event.EVT_CMPTYP);
  }
  EnableTrimmedMean(dialog, event.EVT_CMPTYP);
}

void ResetAllSegments(ui::Window* dialog, const store::EvtRecord& event) {
  if (!AnySegment()) return;
  if (AskYesNo(dialog, kOtherQuestion, "Other Competition"))
    (void)ReapplySegmentSetups(nullptr, event.EVT_ID, event.EVT_CMPTYP);
}

void ChoosePerson(ui::Window* dialog, int link) {
  // The search runs while this dialog is disabled, so no second command can be started on it.
  // Enabling comes before SetFocus, since a disabled window cannot take the focus.
  ui::EnableWindow(dialog, false);
  (void)SearchPersonLink(dialog, link, "PER", "JDG");
  ui::EnableWindow(dialog, true);
  (void)RefreshPersonLink(dialog, link);
  ui::SetFocus(dialog);
}

void Confirm(ui::Window* dialog, store::EvtRecord& event) {
  for (const TextField& field : kTexts)
    ReadTextField(dialog, field.id, field.member(event), field.chars);
  ReadDateField(dialog, EVENT_BEGIN_ID, event.EVT_BEGDAT);
  ReadDateField(dialog, EVENT_END_ID, event.EVT_ENDDAT);
  for (int i = 0; i < kTitleFields; ++i)
    ReadTextField(dialog, EVENT_TITLE1_ID + i, event.EVT_TITLEn[i]);
  // The last argument is stored when a combo has nothing selected, so each of these members gets a
  // defined character.
  event.EVT_STAT = static_cast<char>(GetComboSelection(dialog, EVENT_STATUS_ID, 'A'));
  event.EVT_CMPTYP = static_cast<char>(GetComboSelection(dialog, EVENT_COMPETITION_TYPE_ID, ' '));
  event.EVT_TYPE = static_cast<char>(GetComboSelection(dialog, EVENT_CALCULATION_ID, 'T'));
  event.EVT_CALCTM = static_cast<char>(GetComboSelection(dialog, EVENT_TRIMMED_MEAN_ID, 'B'));
  event.EVT_PLANG = static_cast<char>(GetComboSelection(dialog, EVENT_LANGUAGE_ID, 'E'));
  // Person ids reach the record only here, so after Cancel the event keeps the persons it had.
  for (int link : kLinks) *LinkMember(event, link) = GetPersonLink(dialog, link);
}

void Close(ui::Window* dialog, int result) {
  for (int link : kLinks) DetachPersonLink(dialog, link);
  ui::EndDialog(dialog, result);
}

intptr_t Command(ui::Window* dialog, store::EvtRecord& event, int id, int code) {
  switch (id) {
    case EVENT_COMPETITION_TYPE_ID:
      if (code == ui::kComboSelChange) ChangeCompetitionType(dialog, event);
      return 1;
    case EVENT_RESET_SEGMENTS_ID:
      ResetAllSegments(dialog, event);
      return 1;
    case EVENT_REPRESENTATIVE_ID:
    case EVENT_DELEGATE1_ID:
    case EVENT_DELEGATE2_ID:
    case EVENT_DELEGATE3_ID:
      ChoosePerson(dialog, id);
      return 1;
    case ui::kIdOk:
      Confirm(dialog, event);
      Close(dialog, ui::kIdOk);
      return 1;
    case ui::kIdCancel:
      Close(dialog, ui::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

int EditEvent(store::EvtRecord* event) {
  return static_cast<int>(ui::RunModalDialog("EVT_DLG", ShellMainWindow(), EventDialogProc,
                                             reinterpret_cast<intptr_t>(event)));
}

intptr_t EventDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam) {
  if (message == ui::kMsgInitDialog) {
    ui::SetProp(dialog, kEventProperty, lParam);
    Open(dialog, *reinterpret_cast<store::EvtRecord*>(lParam));
    return 1;
  }
  // Painting a link control needs only the draw data, so this comes before the record is looked
  // up.
  if (message == ui::kMsgDrawItem)
    return PaintPersonLink(reinterpret_cast<const ui::DrawItemInfo*>(lParam));
  store::EvtRecord* event = EventOf(dialog);
  // Messages can arrive before the init message, when no record is stored yet; they are left to
  // the default handling.
  if (message != ui::kMsgCommand || event == nullptr) return 0;
  return Command(dialog, *event, ui::CommandId(wParam), ui::CommandCode(wParam));
}

}  // namespace skx::setup
