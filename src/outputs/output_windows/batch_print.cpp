/*
 * Runs the batch dialog on the two row tables it shares with setup, BatchSegmentRows and
 * BatchReportRows, where the marks live as 'X' or an empty string. Clicks change the marks and
 * refresh the list, whose cell text is fetched again through the display-info notification.
 * Execute walks segments, then reports, and calls BatchPrintMenuEntry for each marked pair. That
 * function puts the target into the shared job draft and the level into the live record before it
 * starts RunOutputMenuCommand, which reads the draft back.
 */
#include "outputs/output_windows/batch_print.h"

#include <cstring>
#include <string>

#include "core/block/competition_block.h"
#include "core/file_dialogs/dialog_folders.h"
#include "core/file_dialogs/file_choosers.h"
#include "core/util/text_copy.h"
#include "outputs/output_windows/output_menu.h"
#include "outputs/report_jobs/job_preparation.h"
#include "outputs/report_jobs/queue_feed.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_view.h"
#include "platform/ui/window.h"
#include "setup/fillers/batch_print_lists.h"

namespace skx::outputs {

namespace {

// Follows the two radio buttons; Execute copies it into its target, so a later click does not
// alter a run under way.
char destination[16] = "PRINTER";
// Per list (segments, reports): whether the next click on the first
// column's header marks every row (else it unmarks them).
bool headerMarksAll[2] = {false, false};

// An id other than the segment list gives 1, so callers must check the id themselves before they
// act on the result.
int ListIndex(int id) { return id == setup::BATCH_SEGMENT_VIEW_ID ? 0 : 1; }

// Does not check the range: the caller must pass a row from 0 to BATCH_SEGMENT_ROWS - 1.
bool SegmentRowInUse(int row) { return setup::BatchSegmentRows[row].category > 0; }
bool ReportItemRow(int row) {
  // Group headers fail both tests: their group is -1 and their command holds the small number of
  // the group they head, not a menu command above 60000.
  const setup::BatchReportRow& r = setup::BatchReportRows[row];
  return r.group > 0 && r.command > OUTPUT_MENU_COMMAND_BASE;
}

// Unmarking a row by hand makes the next header click mark all.
void ToggleMark(int id, char* mark) {
  // Must look at the old mark before the next line flips it.
  if (mark[0] == 'X') headerMarksAll[ListIndex(id)] = true;
  mark[0] = mark[0] == 'X' ? '\0' : 'X';
}

// Enough to show changed marks, because the list keeps no cell text of its own and asks for it
// again.
void Refresh(ui::Window* dialog, int id) { ui::ListViewRefresh(ui::GetItem(dialog, id)); }

// A segment row toggles its mark; an item row too; a group header marks
// every item of its group.
void Activate(ui::Window* dialog, int id, int row) {
  // The range is checked before the table is indexed; a row outside it ends in the last branch,
  // without a refresh.
  if (id == setup::BATCH_SEGMENT_VIEW_ID && row >= 0 && row < setup::BATCH_SEGMENT_ROWS) {
    if (SegmentRowInUse(row)) ToggleMark(id, setup::BatchSegmentRows[row].mark);
  } else if (id == setup::BATCH_REPORT_VIEW_ID && row >= 0 && row < setup::BATCH_REPORT_ROWS) {
    const setup::BatchReportRow& chosen = setup::BatchReportRows[row];
    if (ReportItemRow(row)) {
      ToggleMark(id, setup::BatchReportRows[row].mark);
    } else if (chosen.group == -1 && chosen.command > 0) {
      // A header whose command is 3 marks the items whose group is 3. It only sets marks, so a
      // second activation changes nothing, and the column header's turn stays as it was.
      for (int r = 0; r < setup::BATCH_REPORT_ROWS; ++r)
        if (ReportItemRow(r) && setup::BatchReportRows[r].group == chosen.command)
          setup::BatchReportRows[r].mark[0] = 'X';
    }
  } else {
    return;
  }
  Refresh(dialog, id);
}

// The first column's header gives every row of its list (the segments in
// use, the report items) one state, unmarked and marked in turn.
void MarkAll(ui::Window* dialog, int id) {
  // A reference, so that the flip at the end reaches the stored flag; an unknown list id returns
  // before that flip.
  bool& marks = headerMarksAll[ListIndex(id)];
  // After the dialog opens the flag is false: the first click clears the marks, the second sets
  // them, the third clears them again.
  const char mark = marks ? 'X' : '\0';
  if (id == setup::BATCH_SEGMENT_VIEW_ID) {
    for (int r = 0; r < setup::BATCH_SEGMENT_ROWS; ++r)
      if (SegmentRowInUse(r)) setup::BatchSegmentRows[r].mark[0] = mark;
  } else if (id == setup::BATCH_REPORT_VIEW_ID) {
    for (int r = 0; r < setup::BATCH_REPORT_ROWS; ++r)
      if (ReportItemRow(r)) setup::BatchReportRows[r].mark[0] = mark;
  } else {
    return;
  }
  marks = !marks;
  Refresh(dialog, id);
}

// The printer or the PDF folder, asked once per "Execute". False when the
// operator cancelled.
bool AskTarget(ui::Window* dialog, BatchTarget& target) {
  // Each branch fills only its own fields; the others keep the defaults of BatchTarget.
  if (std::strcmp(target.destination, "PDF") == 0) {
    char folder[CHOOSER_PATH_SIZE] = "";
    if (BrowseForFolder(dialog, ReadDialogFolder(BATCH_PDF_PURPOSE).c_str(), folder) == 0)
      return false;
    // The target gets the folder as chosen, while the remembered dialog folder is stored with a
    // slash at its end.
    CopyText(target.pdfFolder, folder);
    (void)WriteDialogFolder(BATCH_PDF_PURPOSE, (std::string(folder) + "/").c_str());
    return true;
  }
  PrinterChoice choice;
  // Nothing is copied before this test, so a cancelled choice leaves the target untouched.
  if (ChoosePrinter(dialog, &choice) != 1) return false;
  CopyText(target.printerName, choice.deviceModeName);
  CopyText(target.driver, choice.driver);
  CopyText(target.device, choice.device);
  CopyText(target.port, choice.port);
  target.copies = choice.copies;
  target.duplex = choice.duplex;
  target.collate = choice.collate;
  // The page range is not taken from the printer dialog. The last page must be set here, since
  // BatchTarget starts with 1 and the job would be given page 1 as its end.
  target.firstPage = 1;
  target.lastPage = PRINT_LAST_PAGE_ALL;
  return true;
}

void Execute(ui::Window* dialog) {
  BatchTarget target;
  CopyText(target.destination, destination);
  // The question waits for the first marked pair: with no segment or no report marked the operator
  // is asked nothing, and a cancel returns before a job is queued.
  bool asked = false;
  for (int s = 0; s < setup::BATCH_SEGMENT_ROWS; ++s) {
    const setup::BatchSegmentRow& segment = setup::BatchSegmentRows[s];
    if (!SegmentRowInUse(s) || segment.mark[0] != 'X') continue;
    for (int r = 0; r < setup::BATCH_REPORT_ROWS; ++r) {
      const setup::BatchReportRow& report = setup::BatchReportRows[r];
      // The dialog puts marks only on rows that pass ReportItemRow, so a marked row carries a menu
      // command.
      if (report.command <= 0 || report.mark[0] != 'X') continue;
      if (!asked) {
        asked = true;
        if (!AskTarget(dialog, target)) return;
      }
      BatchPrintMenuEntry(report.command, target, segment.event, segment.category, segment.segment);
    }
  }
}

// Columns and rows are inserted into each list before the fill functions run.
void InitDialog(ui::Window* dialog) {
  (void)setup::FillBatchEventCombo(dialog, setup::BATCH_EVENT_COMBO_ID);
  for (int id : {setup::BATCH_SEGMENT_VIEW_ID, setup::BATCH_REPORT_VIEW_ID}) {
    ui::Window* view = ui::GetItem(dialog, id);
    if (id == setup::BATCH_SEGMENT_VIEW_ID) {
      (void)setup::InsertBatchSegmentColumns(view);
      setup::InsertBatchSegmentItems(view);
    } else {
      (void)setup::InsertBatchReportColumns(view);
      setup::InsertBatchReportItems(view);
    }
  }
  setup::FillBatchSegmentList(dialog, false);
  setup::FillBatchReportList(dialog, false);
  // These variables outlive the dialog, so they are reset at each opening; otherwise the
  // destination could differ from the printer button checked below.
  CopyText(destination, "PRINTER");
  headerMarksAll[0] = headerMarksAll[1] = false;
  ui::CheckRadioButton(dialog, BATCH_PRINTER_ID, BATCH_PDF_ID, BATCH_PRINTER_ID);
}

}  // namespace

// Works through shared state: RunOutputMenuCommand takes no target and no level, so the draft and
// the live record must be complete before it is called.
void BatchPrintMenuEntry(int command, const BatchTarget& target, int32_t eventId,
                         int32_t categoryId, int32_t segmentId) {
  JobDraft& draft = CurrentJobDraft();
  CopyText(draft.output.destination, target.destination);
  draft.output.copies = target.copies;
  CopyText(draft.output.file, target.printerName);
  BatchPrintSettings& batch = draft.batch;
  // Drops what the previous call left, so that no field of an earlier target survives.
  batch = {};
  batch.printerGiven = 1;
  CopyText(batch.outputFolder, target.pdfFolder);
  CopyText(batch.printerName, target.printerName);
  CopyText(batch.driver, target.driver);
  CopyText(batch.device, target.device);
  CopyText(batch.port, target.port);
  batch.duplex = target.duplex;
  batch.collate = target.collate;
  batch.firstPage = target.firstPage;
  batch.lastPage = target.lastPage;
  // The level travels only through these three ids.
  block::LiveScoreRecord& live = *block::Live;
  live.LoadedEventId = eventId;
  live.LoadedCategoryId = categoryId;
  live.LoadedSegmentId = segmentId;
  (void)RunOutputMenuCommand(command, true);
  // The printer name was lent to this field for the run; clearing it keeps it out of the next job
  // prepared from the same draft.
  draft.output.file[0] = '\0';
}

void ShowBatchPrint(ui::Window* owner) {
  (void)ui::RunModalDialog("BATCH_PRINT", owner, BatchPrintDialogProc);
}

intptr_t BatchPrintDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                              intptr_t lParam) {
  switch (message) {
    case ui::kMsgInitDialog:
      InitDialog(dialog);
      return 1;
    case ui::kMsgNotify: {
      auto* header = reinterpret_cast<ui::NotifyHeader*>(lParam);
      if (header == nullptr) return 0;
      if (header->code == ui::kListViewGetDispInfo) {
        auto* info = reinterpret_cast<ui::ListViewDisplayInfo*>(lParam);
        if (header->id == setup::BATCH_SEGMENT_VIEW_ID) setup::GetBatchSegmentItemText(info);
        if (header->id == setup::BATCH_REPORT_VIEW_ID) setup::GetBatchReportItemText(info);
        return 1;
      }
      if (header->code == ui::kListViewColumnClick) {
        // Only the first column's header marks rows; clicks on the others are taken and ignored.
        if (reinterpret_cast<ui::ListViewItemNotify*>(lParam)->subItem == 0)
          MarkAll(dialog, header->id);
        return 1;
      }
      if (header->code == ui::kListViewItemActivate) {
        Activate(dialog, header->id, reinterpret_cast<ui::ListViewItemNotify*>(lParam)->item);
        return 1;
      }
      return 0;
    }
    case ui::kMsgCommand: {
      const int id = ui::CommandId(wParam);
      const int code = ui::CommandCode(wParam);
      switch (id) {
        case setup::BATCH_EVENT_COMBO_ID:
          // Either notification refills the segments for the event now chosen, so one selection
          // may fill the list twice.
          if (code == ui::kComboSelChange || code == ui::kComboCloseUp)
            setup::FillBatchSegmentList(dialog, false);
          return 1;
        case BATCH_PRINTER_ID:
          CopyText(destination, "PRINTER");
          return 1;
        case BATCH_PDF_ID:
          CopyText(destination, "PDF");
          return 1;
        case BATCH_STOP_ID:
          DeleteAllReportJobs();
          return 1;
        // The dialog stays open afterwards, so other marks can be executed in turn.
        case BATCH_EXECUTE_ID:
          Execute(dialog);
          return 1;
        case BATCH_CANCEL_ID:
        case ui::kIdCancel:
          ui::EndDialog(dialog, id);
          return 1;
        default:
          return 0;
      }
    }
    case ui::kMsgClose:
      ui::EndDialog(dialog, ui::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

}  // namespace skx::outputs
