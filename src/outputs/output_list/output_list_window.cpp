/*
 * Shows the output list of the current level in a window and carries out its buttons.
 * ShowOutputList opens the window and OutputListProc takes its messages; LoadOutputList copies the
 * level's OOU rows into Rows, from which DisplayText answers the list view's requests for text.
 * Edits go to the table first, and Refresh then rebuilds Rows from it. The state is file-wide and
 * serves one window at a time; the destroy message resets what belongs to that window.
 */
#include "outputs/output_list/output_list_window.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/store/accessors.h"
#include "core/store/field_transfer.h"
#include "core/store/table_handles.h"
#include "core/store/tag_seek.h"
#include "core/util/text_copy.h"
#include "core/xml/xml_global_docs.h"
#include "outputs/output_defs/feed_contract.h"
#include "outputs/output_defs/output_definitions.h"
#include "outputs/output_defs/output_level.h"
#include "outputs/output_list/definition_editor.h"
#include "outputs/ovtp/ovtp_channels.h"
#include "outputs/session_pages/session_pages.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_view.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messaging.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"
#include "platform/xbase/table.h"
#include "shared/codes/schedule_status.h"

namespace skx::outputs {

namespace {

enum : int {
  kClose = 1,
  kDistribute = 3,
  kOptions = 4,
  kShow = 5,
  kDelete = 1108,
  kChange = 1109,
  kNew = 2207,
};

// One line of the view, copied from OOU so that drawing needs no table access. The sizes include
// the closing zero: a version has room for 4 characters.
struct ListRow {
  char orisId[31];
  char name[51];
  char version[5];
  char correction[5];
  char odfVersion[5];
  char comment[256];
  int32_t id;
};

// Indexed by the item number in the view. LoadOutputList fills it from 0 without gaps, and the
// remaining rows have id -1.
ListRow Rows[OUTPUT_LIST_ROWS];
int32_t Selection = -1;  // OOU_ID worked on: -1 none, 0 a new definition
// The record under edit: NewOne prepares it or Change reads it, then the editor writes into it and
// Change stores it.
store::OouRecord Working{};
// Tells the next Change to take Working as NewOne left it instead of reading the selected row.
bool NewDefinition = false;
ui::Window* Window = nullptr;
// Unlike ColumnsMade this is not reset with the window, so opening the list again does not
// register the pages twice.
bool FeedsRegistered = false;
bool ColumnsMade = false;
char StatusLetter = 0;  // 0: no segment, nothing to colour

// Looked up through Window on each call, so Window must be set before anything here touches the
// list view.
ui::Window* View() { return ui::GetItem(Window, OUTPUT_LIST_VIEW); }

void ClearRows() {
  for (ListRow& row : Rows) {
    row = ListRow{};
    // A cleared ListRow has id 0; -1 marks the row as empty.
    row.id = -1;
  }
}

// Builds "event - category - segment" as far as the level goes. The names come from the loaded
// blocks, so the level has to be loaded first.
std::string Title() {
  const char level =
      OutputLevelLetter(CurrentOutputLevel().categoryId, CurrentOutputLevel().segmentId);
  std::string title = block::LoadedEvent->EVT_SNAME;
  if (level == 'C' || level == 'S') title += std::string(" - ") + block::LoadedCategory->CAT_NAME;
  if (level == 'S') title += std::string(" - ") + block::CurrentSegment->SCP_NAME;
  return title;
}

// Gives -1 for no selection, for an item beyond Rows and for an empty row, so callers need only
// test for an id below 1.
int32_t SelectedId() {
  const int item = ui::ListViewSelected(View());
  if (item < 0 || item >= OUTPUT_LIST_ROWS) return -1;
  return Rows[item].id;
}

// Reads the segment's schedule row afresh and shows its status.
void UpdateStatusLine() {
  if (Window == nullptr) return;
  if (CurrentOutputLevel().segmentId < 0) {
    StatusLetter = 0;
    ui::SetItemText(Window, OUTPUT_LIST_STATUS, "");
  } else {
    store::TimRecord row{};
    // When the row cannot be read, the last status and its colour stay on show.
    if (store::TimAccess(block::CurrentTimeRow->TIM_ID, store::ACCESS_READ, &row) != 0) return;
    StatusLetter = row.TIM_STATUS;
    const std::string text = feeds::GetScheduleStatusName(row.TIM_STATUS);
    if (ui::GetItemText(Window, OUTPUT_LIST_STATUS) != text)
      ui::SetItemText(Window, OUTPUT_LIST_STATUS, text);
  }
  // Redrawn even when the text is unchanged, so that the colour is asked for again with the
  // current StatusLetter.
  ui::RedrawWindow(ui::GetItem(Window, OUTPUT_LIST_STATUS));
}

void Refresh() {
  (void)LoadOutputList(false);
  ui::ListViewRefresh(View());
}

void Change(ui::Window* window) {
  if (!NewDefinition) {
    Selection = SelectedId();
    if (Selection < 1) return;
  }
  const bool isNew = NewDefinition;
  // Cleared before the editor opens, so that a cancelled new definition does not turn the next
  // Change into another new one.
  NewDefinition = false;
  // Read afresh from the table, because Rows holds only some of the columns.
  if (!isNew && store::OouAccess(Selection, store::ACCESS_READ, &Working) != 0) return;
  // The editor is owned by the parent window, so its being modal does not block this one; it is
  // disabled by hand and enabled again before it gets the focus.
  ui::EnableWindow(window, false);
  const intptr_t result =
      EditOutputDefinition(ui::GetParentWindow(window), Working, EditorUse::OutputList);
  ui::EnableWindow(window, true);
  if (result == ui::kIdOk) {
    if (isNew) {
      Selection = AppendOutputDefinition(Working);
    } else {
      (void)store::OouAccess(Selection, store::ACCESS_WRITE, &Working);
    }
  }
  ui::SetFocus(View());
  Refresh();
}

void NewOne(ui::Window* window) {
  Working = store::OouRecord{};
  // A new definition belongs to the list it is made in, so that it shows there.
  const OutputLevel level = CurrentOutputLevel();
  Working.EVT_ID = level.eventId;
  Working.CAT_ID = level.categoryId;
  Working.SCP_ID = level.segmentId;
  // The blank record's type is 0, which is no entry of the editor's list; 'A' makes it open on
  // "All Cat.".
  Working.OOU_CAT_TY = 'A';
  Selection = 0;
  NewDefinition = true;
  Change(window);
}

void Delete(ui::Window* window) {
  const int32_t id = SelectedId();
  if (id < 1) return;
  if (ui::ShowMessageBox(window, "Are You sure ?", "Delete output",
                         ui::kBoxYesNo | ui::kBoxIconQuestion) != ui::kIdYes)
    return;
  // The row is only marked as deleted until Pack removes it, so packing follows a successful
  // delete.
  if (DeleteOutputDefinition(id)) (void)store::OouTable->Pack();
  // The deleted id must not stay selected; with -1, the reload in Refresh takes the first row of
  // the list.
  Selection = -1;
  Refresh();
}

void Run(int mode) {
  const int32_t id = SelectedId();
  const OutputLevel level = CurrentOutputLevel();
  // If something else has been loaded meanwhile, this brings the list's level back into the live
  // record before the feeds work on it.
  SetOutputLevel(level.eventId, level.categoryId, level.segmentId, 0);
  if (id < 1) return;
  store::OouRecord definition{};
  if (store::OouAccess(id, store::ACCESS_READ, &definition) != 0) return;
  // The team standings' builders work on the live record; the run keeps it.
  const bool keepLive = mode == FEED_DISTRIBUTE && std::strcmp(definition.OOU_ORISID, "FSTEA") == 0;
  block::LiveScoreRecord saved{};
  // Copied after SetOutputLevel, so what is put back after the run is the record of this list's
  // level.
  if (keepLive) saved = *block::Live;
  (void)RunOutputDefinition(definition, mode);
  if (keepLive) *block::Live = saved;
}

// Called for each cell the view wants to draw. The text goes into the view's own buffer, cut to
// textMax, and an empty row gives an empty text.
void DisplayText(ui::ListViewDisplayInfo* info) {
  if (!info->wantText || info->item < 0 || info->item >= OUTPUT_LIST_ROWS) return;
  const ListRow& row = Rows[info->item];
  if (row.id <= 0) {
    info->text[0] = '\0';
    return;
  }
  // The order must match the column numbers in MakeColumns; a column outside 0 to 5 shows nothing.
  const char* texts[] = {row.orisId,     row.name,       row.version,
                         row.correction, row.odfVersion, row.comment};
  const char* text = info->subItem >= 0 && info->subItem < 6 ? texts[info->subItem] : "";
  CopyText(info->text, static_cast<size_t>(info->textMax), text);
}

void MakeColumns() {
  // The init message can reach the same window more than once, and a second pass would insert the
  // columns again.
  if (ColumnsMade) return;
  ColumnsMade = true;
  ui::Window* view = View();
  ui::ListViewInsertColumn(view, 0, "ID", 95, ui::ColumnAlign::Right);
  ui::ListViewInsertColumn(view, 1, "Description", 255);
  // Numbers of a few digits, in columns as wide as their headers.
  ui::ListViewInsertColumn(view, 2, "Version", 60, ui::ColumnAlign::Right);
  ui::ListViewInsertColumn(view, 3, "Correction", 75, ui::ColumnAlign::Right);
  ui::ListViewInsertColumn(view, 4, "Odf version", 80, ui::ColumnAlign::Right);
  ui::ListViewInsertColumn(view, 5, "Comment", 200);
}

void Layout(ui::Window* window, int width, int height) {
  ui::Window* status = ui::GetItem(window, OUTPUT_LIST_STATUS);
  const int statusHeight = ui::GetClientRect(status).Height();
  ui::MoveWindow(status, 1, 0, width - 2, statusHeight);
  const int top = statusHeight + 4;
  const int listWidth = width - 80;
  ui::MoveWindow(View(), 0, top, listWidth, height - top - 8);
  const int x = listWidth + 4;
  const struct {
    int id, y;
  } buttons[] = {{kClose, top},
                 {kNew, top + 50},
                 {kDelete, top + 80},
                 {kChange, top + 110},
                 {kShow, top + 160},
                 {kDistribute, top + 190},
                 {kOptions, height - 24 - 30}};
  for (const auto& b : buttons) ui::MoveWindow(ui::GetItem(window, b.id), x, b.y, 64, 24);
}

}  // namespace

// Letters without a case get white, the same colour the status line has when there is no segment.
uint32_t ScheduleStatusColour(char letter) {
  switch (letter) {
    case 'b':
    case 'c':
    case 'o':
      return ui::Rgb(0, 127, 255);
    case 'e':
      return ui::Rgb(0, 174, 0);
    case 'g':
      return ui::Rgb(255, 255, 0);
    case 'h':
      return ui::Rgb(255, 0, 0);
    default:
      return ui::Rgb(255, 255, 255);
  }
}

void RegisterOutputFeeds() {
  if (FeedsRegistered) return;
  FeedsRegistered = true;
  (void)OpenOvtpChannels();
  // Each registration is optional; a feed that provides none is skipped.
  const OutputFeeds& feeds = GetOutputFeeds();
  if (feeds.registerTvPage) feeds.registerTvPage();
  if (feeds.registerPdfPage) feeds.registerPdfPage();
  if (feeds.registerOdfPage) feeds.registerOdfPage();
}

ui::Window* OutputListWindow() { return Window; }

int ShowOutputList(ui::Window* owner) {
  if (OpenOutputDefinitions() != 0) return -1;
  if (Window != nullptr && ui::IsWindow(Window)) {
    // An open window is not created twice. Sending it the init message again gives it the title,
    // rows and status of the current level.
    ui::SendMessage(Window, ui::kMsgInitDialog, 0, 0);
    return 0;
  }
  // The XML document and the feeds are set up before the window exists, so its buttons cannot
  // reach a feed earlier than that.
  if (xml::CreateXmlDom2() != 0) return -1;
  RegisterOutputFeeds();
  Window = ui::CreateDialogWindow("OOU_LIST", owner, OutputListProc);
  return Window != nullptr ? 0 : -1;
}

int LoadOutputList(bool clearOnly) {
  // Cleared before the table is checked, so a failure shows an empty list rather than the rows of
  // an earlier level.
  ClearRows();
  if (clearOnly) return 0;
  xbase::Table* table = store::OouTable;
  if (table == nullptr || store::SelectTag(table, "OOU_SORT") != 0) return -1;
  const OutputLevel level = CurrentOutputLevel();
  store::OouRecord row{};
  int filled = 0;
  // Follows the OOU_SORT tag and stops when Rows is full; further rows of the level are not shown.
  for (table->Top(); !table->Eof() && filled < OUTPUT_LIST_ROWS; table->Skip(1)) {
    if (store::OouAccess(-1, store::ACCESS_READ, &row) != 0) continue;
    if (row.EVT_ID != level.eventId || row.CAT_ID != level.categoryId ||
        row.SCP_ID != level.segmentId)
      continue;
    ListRow& target = Rows[filled++];
    CopyText(target.orisId, row.OOU_ORISID);
    CopyText(target.name, row.OOU_NAME);
    CopyText(target.version, row.OOU_VERSIO);
    CopyText(target.correction, row.OOU_CORREC);
    CopyText(target.odfVersion, row.OOU_WNVERS);
    CopyText(target.comment, row.OOU_COMMT);
    target.id = row.OOU_ID;
    // Applies only while nothing is selected, so the first row loaded becomes the selection and an
    // existing one is kept.
    if (Selection < 0) Selection = row.OOU_ID;
    (void)store::SelectTag(table, "OOU_SORT");
  }
  return 0;
}

intptr_t OutputListProc(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case ui::kMsgInitDialog: {
      // Set here because the init message can arrive before CreateDialogWindow has returned, and
      // View() needs it already.
      Window = window;
      const OutputLevel level = CurrentOutputLevel();
      // The level comes first: the title, the rows and the status line below all read what it has
      // loaded.
      SetOutputLevel(level.eventId, level.categoryId, level.segmentId, 0);
      ui::SetWindowText(window, Title());
      MakeColumns();
      ui::ListViewSetItemCount(View(), OUTPUT_LIST_SHOWN);
      (void)LoadOutputList(false);
      ui::ListViewSelect(View(), 0);
      UpdateStatusLine();
      ui::SetTimer(window, OUTPUT_LIST_TIMER, 100);
      ui::ShowWindow(window, true);
      return 1;
    }
    case ui::kMsgTimer:
      // Without a segment there is no schedule row to follow, so the tick does nothing.
      if (static_cast<int>(wParam) == OUTPUT_LIST_TIMER && CurrentOutputLevel().segmentId >= 0)
        UpdateStatusLine();
      return 1;
    case ui::kMsgCtlColor: {
      auto* request = reinterpret_cast<ui::ColorRequest*>(lParam);
      if (request->id != OUTPUT_LIST_STATUS) return 0;
      request->back =
          StatusLetter == 0 ? ui::Rgb(255, 255, 255) : ScheduleStatusColour(StatusLetter);
      request->setBack = true;
      return 1;
    }
    case ui::kMsgNotify: {
      auto* header = reinterpret_cast<ui::NotifyHeader*>(lParam);
      if (header->id != OUTPUT_LIST_VIEW) return 0;
      if (header->code == ui::kListViewGetDispInfo) {
        DisplayText(reinterpret_cast<ui::ListViewDisplayInfo*>(lParam));
        return 1;
      }
      if (header->code == ui::kListViewItemActivate) {
        // Activating an empty row is ignored.
        if (SelectedId() > 0) Change(window);
        return 1;
      }
      return 0;
    }
    case ui::kMsgCommand:
      switch (ui::CommandId(wParam)) {
        case kNew:
          NewOne(window);
          return 1;
        case kChange:
          Change(window);
          return 1;
        case kDelete:
          Delete(window);
          return 1;
        case kShow:
          Run(FEED_SHOW);
          return 1;
        case kDistribute:
          Run(FEED_DISTRIBUTE);
          return 1;
        case kOptions:
          (void)ShowSessionManager(window);
          return 1;
        case kClose:
        case ui::kIdCancel:
          // Stopped before the window ends, so that no tick arrives for a closing window. The
          // destroy message stops it as well, for a window that goes without this command.
          ui::KillTimer(window, OUTPUT_LIST_TIMER);
          ui::EndDialog(window, ui::CommandId(wParam));
          return 1;
        default:
          return 0;
      }
    case ui::kMsgSize:
      // The low 16 bits are the width and the next 16 the height: 0x01900258 gives 600 by 400.
      Layout(window, static_cast<int>(lParam & 0xFFFF), static_cast<int>((lParam >> 16) & 0xFFFF));
      return 1;
    case ui::kMsgDestroy:
      ui::KillTimer(window, OUTPUT_LIST_TIMER);
      // Only the window on record clears the shared state, so the end of another one cannot wipe
      // it.
      if (window == Window) {
        // The next window is a new one: its list view has no columns yet
        // and nothing in it is selected.
        Window = nullptr;
        ColumnsMade = false;
        Selection = -1;
        NewDefinition = false;
        StatusLetter = 0;
      }
      return 1;
    default:
      return 0;
  }
}

}  // namespace skx::outputs
