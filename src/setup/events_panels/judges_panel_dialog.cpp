/*
 * Runs the modal dialog in which the panel of a segment is edited, with an optional display on a
 * second screen. The caller's segment record is the working copy: Open shows it, commands change
 * it, and a command that returns true makes Open show it again. Text typed into the fields reaches
 * the record only when a command reads it. OK writes the segment to the table and rebuilds its
 * panel table. After the dialog has ended, the display is destroyed and a changed panel loses its
 * judges' order.
 */
#include "setup/events_panels/judges_panel_dialog.h"

#include <cstring>
#include <memory>
#include <string>

#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messaging.h"
#include "platform/ui/window.h"
#include "scoring/segment/category_recalc.h"
#include "scoring/segment/segment_services.h"
#include "setup/browse/browse_context.h"
#include "setup/events_panels/judges_display.h"
#include "setup/events_panels/judges_panel.h"
#include "setup/events_panels/panel_fields.h"
#include "setup/events_panels/second_screen.h"
#include "setup/person_links/person_link.h"
#include "setup/persons/person_search.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

constexpr int kCaptionId = 2233;
constexpr int kPlannedId = 8037;
// These bases belong to seat 1 and are used with a seat counted from 0: the nation of seat 3 is
// 5303 and its link 5333.
constexpr int kFirstNationId = 5301;  // seat n: kFirstNationId + n - 1
constexpr int kFirstLinkId = 5331;
constexpr int kFirstFlagId = 2801;
constexpr int kCopyButtonId = 2312;
constexpr int kImportButtonId = 8027;
constexpr int kNationChars = 5;
// Seats 11 to 14 serve only a category with a second draw.
constexpr int kSecondDrawFirstSeat = 11;
constexpr int kSecondDrawLastSeat = 14;

enum : int {
  CMD_DELETE_ALL_OFFICIALS = 40234,
  CMD_DELETE_ALL_JUDGES = 40235,
  CMD_SET_NATION_QEV = 40236,
  CMD_INSERT_TEST_JUDGES = 40237,
  CMD_COPY_TO_ALL_SEGMENTS = 40238,
  CMD_IMPORT_PANEL = 40239,
};

// One run of the dialog.
struct PanelSession {
  // Points at the caller's records, so commands change them directly.
  JudgesPanelBuffers buffers;
  // Set when persons were chosen, deleted, inserted or imported; evaluated once, after the dialog
  // has closed.
  bool panelChanged = false;
  ui::Window* display = nullptr;
  // Lives in the session because the display keeps a pointer to it and reads it again at each
  // refresh.
  JudgesDisplayData displayData;
};

void ReadNations(ui::Window* dialog, store::ScpRecord& segment) {
  for (int seat = 0; seat < PANEL_SEATS; ++seat) {
    const std::string text = ui::GetItemText(dialog, kFirstNationId + seat);
    // The size includes the terminating null: five characters of the typed text are kept.
    CopyText(segment.SCP_JNATnn[seat], kNationChars + 1, text.c_str());
  }
}

void ReadLinks(ui::Window* dialog, store::ScpRecord& segment) {
  for (int seat = 0; seat < PANEL_SEATS; ++seat)
    segment.SCP_JIDnn[seat] = GetPersonLink(dialog, kFirstLinkId + seat);
}

void ShowSecondScreen(ui::Window* dialog, PanelSession& s) {
  if (ScreenWidth <= SECOND_SCREEN_MIN_WIDTH) return;
  // The display may have been closed on its own, so the pointer is tested with IsWindow before
  // use. A living display is refreshed by a second initialisation message; otherwise a new one is
  // created below.
  if (s.display && ui::IsWindow(s.display)) {
    ui::SendMessage(s.display, ui::kMsgInitDialog, 0, 0);
    ui::RedrawWindow(s.display);
    // Brings the keyboard back to the dialog, as the lines after creating the display do.
    ui::SetFocus(dialog);
    return;
  }
  // The display gets the address of the record being edited, not a copy, so a later refresh shows
  // the edits without setting this again.
  s.displayData.segment = s.buffers.segment;
  s.displayData.title = DisplayTitle(s.buffers.event->EVT_NAME, s.buffers.category->CAT_NAME,
                                     s.buffers.segment->SCP_NAME);
  s.display = OpenJudgesDisplay(ShellMainWindow(), &s.displayData);
  ui::SetFocus(dialog);
}

// Serves for the first opening and for each refresh. It overwrites the fields from the record, so
// a command that returns true must already have put into the record what is to be kept.
void Open(ui::Window* dialog, PanelSession& s) {
  const store::ScpRecord& segment = *s.buffers.segment;
  ui::SetItemText(dialog, kCaptionId, std::string(SelectionCaption) + " - " + segment.SCP_NAME);
  ui::SetItemInt(dialog, kPlannedId, segment.SCP_NJUDGP, false);
  for (int seat = 0; seat < PANEL_SEATS; ++seat) {
    (void)AttachPersonLink(dialog, kFirstLinkId + seat, segment.SCP_JIDnn[seat]);
    ui::SetItemText(dialog, kFirstNationId + seat, segment.SCP_JNATnn[seat]);
    ShowFlagPicture(dialog, kFirstFlagId + seat, segment.SCP_JNATnn[seat]);
  }
  // Without a second draw the person and nation fields of seats 11 to 14 are locked. The - 1 turns
  // a seat number into an offset: seat 11 has the link 5341 and the nation field 5311.
  if (s.buffers.category->CAT_SECDRA == 0) {
    for (int n = kSecondDrawFirstSeat; n <= kSecondDrawLastSeat; ++n) {
      ui::EnableItem(dialog, kFirstLinkId + n - 1, false);
      ui::EnableItem(dialog, kFirstNationId + n - 1, false);
    }
  }
  ShowSecondScreen(dialog, s);
}

void ChooseSeatPerson(ui::Window* dialog, PanelSession& s, int seat) {
  store::ScpRecord& segment = *s.buffers.segment;
  if (FindPerson("PER", "JDG", dialog, kFirstLinkId + seat, 0) == ui::kIdOk) s.panelChanged = true;
  // Saves the nations typed for the other seats, which the following Open would otherwise replace
  // with the record's old ones.
  ReadNations(dialog, segment);
  RefreshPersonLink(dialog, kFirstLinkId + seat);
  segment.SCP_JIDnn[seat] = GetPersonLink(dialog, kFirstLinkId + seat);
  // Cleared before the lookup, so a seat that was emptied, or whose person cannot be read, does
  // not keep the previous nation.
  segment.SCP_JNATnn[seat][0] = '\0';
  store::PctRecord person{};
  if (segment.SCP_JIDnn[seat] > 0 &&
      store::PctAccess(segment.SCP_JIDnn[seat], store::ACCESS_READ, &person) == 0)
    CopyText(segment.SCP_JNATnn[seat], sizeof segment.SCP_JNATnn[seat], person.PCT_NAT);
  ui::RedrawWindow(dialog);
}

// Changes only the fields, not the record. The command therefore returns false: opening anew would
// bring back the old nations.
void SetNationsNeutral(ui::Window* dialog) {
  for (int seat = 0; seat < PANEL_SEATS; ++seat)
    if (!ui::GetItemText(dialog, kFirstNationId + seat).empty())
      ui::SetItemText(dialog, kFirstNationId + seat, NEUTRAL_NATION);
}

void CopyToAllSegments(ui::Window* dialog, PanelSession& s) {
  // The typed fields go into a copy, which leaves the working record unchanged until it is read
  // back below.
  auto panel = std::make_unique<store::ScpRecord>(*s.buffers.segment);
  ReadNations(dialog, *panel);
  ReadLinks(dialog, *panel);
  panel->SCP_NJUDGP = ReadShortNumberField(dialog, kPlannedId);
  const int copied =
      CopyPanelToCategory(*panel, BrowseCategoryId, BrowseCurrentId, [dialog](const char* name) {
        const std::string question = std::string("Copy to ") + name + "?";
        return ui::ShowMessageBox(dialog, question, "Copy panel of judges", ui::kBoxYesNo) ==
               ui::kIdYes;
      });
  if (copied < 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "Copy panel of judges: the category %d could not be read.",
               static_cast<int>(BrowseCategoryId));
  // The copying may have written the current segment as well. Reading it back brings the working
  // record in line with the table before Open shows it. These writes happen at once, so Cancel
  // does not undo them.
  if (store::ScpAccess(BrowseCurrentId, store::ACCESS_READ, s.buffers.segment) != 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_PROBLEM, 0,
               "Copy panel of judges: the segment %d could not be read back.",
               static_cast<int>(BrowseCurrentId));
}

void ImportPanel(ui::Window* dialog, PanelSession& s) {
  // Keeps the dialog from taking input while another segment is selected; each path below ends at
  // the call that enables it again.
  ui::EnableWindow(dialog, false);
  int32_t eventId = 0;
  int32_t categoryId = 0;
  int32_t segmentId = 0;
  if (SelectSegment(&eventId, &categoryId, &segmentId, nullptr) == ui::kIdOk) {
    auto source = std::make_unique<store::ScpRecord>();
    if (segmentId == s.buffers.segment->SCP_ID) {
      ui::ShowMessageBox(dialog, "Can not import from the same segment!", "ERROR!",
                         ui::kBoxOk | ui::kBoxIconWarning);
    } else if (store::ScpAccess(segmentId, store::ACCESS_READ, source.get()) == 0) {
      // Persons and nations are taken over, but not the planned number of judges. The table is not
      // written here; that is left to OK.
      TakePanelSeats(*s.buffers.segment, *source);
      s.panelChanged = true;
    }
  }
  ui::EnableWindow(dialog, true);
}

void Confirm(ui::Window* dialog, PanelSession& s) {
  store::ScpRecord& segment = *s.buffers.segment;
  // The fields have to be read first, since the nation check and the write both work on the
  // record.
  ReadNations(dialog, segment);
  ReadLinks(dialog, segment);
  (void)store::CatAccess(segment.CAT_ID, store::ACCESS_READ, s.buffers.category);
  (void)store::EvtAccess(s.buffers.category->EVT_ID, store::ACCESS_READ, s.buffers.event);
  // The warning does not hold anything up: the panel is written and the dialog closes whatever the
  // nations are.
  if (PanelNeedsNationCheck(s.buffers.event->EVT_CMPTYP, segment))
    ui::ShowMessageBox(dialog, "Please check nation shortcuts (QEV).", "Judges",
                       ui::kBoxOk | ui::kBoxIconWarning);
  segment.SCP_NJUDGP = ReadShortNumberField(dialog, kPlannedId);
  // A failed write is only logged, and the dialog still ends with kIdOk.
  if (store::ScpAccess(segment.SCP_ID, store::ACCESS_WRITE, &segment) != 0)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0, "Judges: the segment %d could not be written.",
               static_cast<int>(segment.SCP_ID));
  (void)scoring::CurrentSegmentServices().fillSegmentPanelTable(segment.SCP_ID);
  ui::EndDialog(dialog, ui::kIdOk);
}

// A command of the menu or a button; true when the dialog opens anew.
bool Command(ui::Window* dialog, PanelSession& s, int id, int code) {
  store::ScpRecord& segment = *s.buffers.segment;
  // The person links occupy one run of ids, one for each seat, so the seat follows from the id:
  // 5333 is index 2, seat 3. Notifications other than a click are ignored.
  if (id >= kFirstLinkId && id < kFirstLinkId + PANEL_SEATS) {
    if (code != ui::kButtonClicked) return false;
    ChooseSeatPerson(dialog, s, id - kFirstLinkId);
    return true;
  }
  switch (id) {
    case CMD_DELETE_ALL_OFFICIALS:
      ClearPanelSeats(segment, PANEL_SEATS);
      s.panelChanged = true;
      return true;
    case CMD_DELETE_ALL_JUDGES:
      ClearPanelSeats(segment, PANEL_JUDGE_SEATS);
      s.panelChanged = true;
      return true;
    case CMD_SET_NATION_QEV:
      SetNationsNeutral(dialog);
      return false;
    case CMD_INSERT_TEST_JUDGES:
      // The number comes from the field as typed, not from SCP_NJUDGP in the record.
      InsertTestJudges(segment, ReadShortNumberField(dialog, kPlannedId));
      s.panelChanged = true;
      return true;
    case CMD_COPY_TO_ALL_SEGMENTS:
    case kCopyButtonId:
      CopyToAllSegments(dialog, s);
      return true;
    case CMD_IMPORT_PANEL:
    case kImportButtonId:
      ImportPanel(dialog, s);
      return true;
    case ui::kIdOk:
      Confirm(dialog, s);
      return false;
    // Writes nothing to the table; changes that commands made in the caller's record stay there.
    case ui::kIdCancel:
      ui::EndDialog(dialog, ui::kIdCancel);
      return false;
    default:
      return false;
  }
}

intptr_t JudgesPanelDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                               intptr_t lParam, PanelSession& s) {
  switch (message) {
    case ui::kMsgInitDialog:
      Open(dialog, s);
      return 1;
    case ui::kMsgCommand:
      // The one place where a command leads to a refresh, so commands need not call Open
      // themselves.
      if (Command(dialog, s, ui::CommandId(wParam), ui::CommandCode(wParam))) Open(dialog, s);
      return 1;
    case ui::kMsgDrawItem:
      return PaintPersonLink(reinterpret_cast<const ui::DrawItemInfo*>(lParam));
    case ui::kMsgClose:
      // Closing the window gives 0, which a caller can tell from kIdCancel.
      ui::EndDialog(dialog, 0);
      return 1;
    case ui::kMsgDestroy:
      // The counterpart of Open, which attaches a link and shows a flag for each seat. The second
      // display releases its own flags.
      for (int seat = 0; seat < PANEL_SEATS; ++seat) {
        DetachPersonLink(dialog, kFirstLinkId + seat);
        ReleaseFlagPicture(dialog, kFirstFlagId + seat);
      }
      return 1;
    default:
      return 0;
  }
}

}  // namespace

int ShowJudgesPanelDialog(const JudgesPanelBuffers& buffers) {
  PanelSession session;
  session.buffers = buffers;
  // Returns only when the dialog has ended, which is why the procedure may refer to the local
  // session.
  const intptr_t result = ui::RunModalDialog(
      "SCP_JDG_DLG", ShellMainWindow(),
      [&session](ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam) {
        return JudgesPanelDialogProc(dialog, message, wParam, lParam, session);
      });
  // Must happen before this function returns, because the display still refers to displayData in
  // the session.
  if (session.display && ui::IsWindow(session.display)) ui::DestroyWindow(session.display);
  // Depends on the changes made, not on the result, so it also applies after Cancel. An order
  // drawn for other persons no longer fits the panel.
  if (session.panelChanged) {
    buffers.segment->SCP_RJORD[0] = '\0';
    // A segment without performances has no order to clear.
    (void)scoring::ClearSegmentJudgeOrder(buffers.segment->SCP_ID);
  }
  return static_cast<int>(result);
}

}  // namespace skx::setup
