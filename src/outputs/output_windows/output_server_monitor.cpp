/*
 * Shows the report queue in a list that stores no rows: it has one row per queue slot and asks for
 * text and icon whenever it draws. A timer started with the dialog refreshes the list and calls
 * FeedReportViewer, so the monitor also drives the queue and not merely displays it. Closing the
 * dialog stops that timer.
 */
#include "outputs/output_windows/output_server_monitor.h"

#include "core/util/text_copy.h"
#include "outputs/report_jobs/queue_feed.h"
#include "outputs/report_queue/report_queue.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_view.h"
#include "platform/ui/menu.h"
#include "platform/ui/templates.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"

namespace skx::outputs {

namespace {

// The order matters: the display code picks icons by index, 0, 1 or kEmptyRowIcon.
constexpr int kRowIcons[] = {271, 284, 331};  // waiting, running, empty row
constexpr int kEmptyRowIcon = 2;
constexpr const char* kShortcutMenu = "SHORTCUT_MENU";

// Set by the first successful creation; later calls to ShowOutputServerMonitor reuse the window.
ui::Window* monitor = nullptr;

// The text of one cell, taken from the queue when the list asks.
const char* CellText(int row, int column) {
  // The row comes from the list's notification, so it is checked before it indexes the queue.
  if (row < 0 || row >= REPORT_QUEUE_SLOTS) return "";
  const OutputJob& job = ReportQueue()[row];
  switch (column) {
    case 0:
      return job.OQU_RNAME;
    case 1:
      return JobStatusText(job.OQU_STAT);
    case 2:
      return JobDestinationText(job.OQU_ODEST);
    // The fourth column exists in the list but has no text.
    default:
      return "";
  }
}

void InitMonitor(ui::Window* dialog) {
  ui::Window* list = ui::GetItem(dialog, OUTPUT_MONITOR_LIST_ID);
  ui::ListViewSetOptions(list, ui::kStyleNoHeader, true);
  ui::ListViewSetImages(list, kRowIcons, 3);
  // Wide enough for a report's name ("OWG_ResultForSegmentDetailsTeam").
  ui::ListViewInsertColumn(list, 0, "Output", 190);
  ui::ListViewInsertColumn(list, 1, "Detail 1", 100);
  ui::ListViewInsertColumn(list, 2, "Detail 2", 80);
  ui::ListViewInsertColumn(list, 3, "Detail 3", 60);
  // The count is fixed at the number of slots, used or not, so it needs no change when jobs come
  // and go.
  ui::ListViewSetItemCount(list, REPORT_QUEUE_SLOTS);
  ui::SetTimer(dialog, OUTPUT_MONITOR_TIMER_ID, OUTPUT_MONITOR_TICK_MS);
}

void ShowContextMenu(ui::Window* dialog, intptr_t point) {
  ui::Menu* menu = ui::LoadMenu(kShortcutMenu);
  if (menu == nullptr) return;
  const ui::Point at = ui::UnpackPoint(point);
  // The popup is found by its caption, not by position, so the shortcut menu can be reordered but
  // this caption must stay.
  for (int i = 0; i < ui::MenuItemCount(menu); ++i) {
    if (ui::GetMenuText(menu, i, ui::By::Position) == "OUTPUT_SERVER_DLG") {
      ui::TrackPopupMenu(ui::GetSubMenu(menu, i), at.x, at.y, dialog);
      break;
    }
  }
  // The popup shown is part of this menu, so it is freed only after tracking has ended.
  ui::DestroyMenu(menu);
}

}  // namespace

void ShowOutputServerMonitor(ui::Window* owner, int x, int y, int width, int height) {
  if (monitor == nullptr)
    monitor = ui::CreateDialogWindow("OUTPUT_SERVER_DLG", owner, OutputServerMonitorProc);
  if (monitor == nullptr) return;
  ui::MoveWindow(monitor, x, y, width, height);
  // Runs on every successful call, not just the first: showing the monitor again also drops the
  // queued jobs.
  ClearReportQueue();
}

ui::Window* OutputServerMonitor() { return monitor; }

intptr_t OutputServerMonitorProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                 intptr_t lParam) {
  switch (message) {
    case ui::kMsgInitDialog:
      InitMonitor(dialog);
      return 1;
    case ui::kMsgTimer:
      // Other timers are left unhandled.
      if (static_cast<int>(wParam) != OUTPUT_MONITOR_TIMER_ID) return 0;
      ui::ListViewRefresh(ui::GetItem(dialog, OUTPUT_MONITOR_LIST_ID));
      FeedReportViewer();
      return 1;
    case ui::kMsgNotify: {
      auto* header = reinterpret_cast<ui::NotifyHeader*>(lParam);
      if (header == nullptr || header->id != OUTPUT_MONITOR_LIST_ID ||
          header->code != ui::kListViewGetDispInfo)
        return 0;
      auto* info = reinterpret_cast<ui::ListViewDisplayInfo*>(lParam);
      const int row = static_cast<int>(info->itemData);
      // The list owns the text buffer and states its size, which bounds the copy.
      if (info->wantText && info->text != nullptr && info->textMax > 0)
        CopyText(info->text, static_cast<size_t>(info->textMax), CellText(row, info->subItem));
      if (info->wantImage && info->subItem == 0) {
        // A slot is in use when its OQU_ID is above 0; the range test comes first to guard the
        // index.
        const bool used = row >= 0 && row < REPORT_QUEUE_SLOTS && ReportQueue()[row].OQU_ID > 0;
        // Any state other than JOB_RUNNING shows the waiting icon, including that of a job that
        // has ended but still holds its slot.
        info->image = !used ? kEmptyRowIcon : ReportQueue()[row].OQU_STAT == JOB_RUNNING ? 1 : 0;
      }
      return 1;
    }
    case ui::kMsgSize: {
      // The outer rectangle includes frame and caption, so the list is made smaller: a window of
      // 400 by 300 gives a list of 392 by 276.
      const ui::Rect outer = ui::GetWindowRect(dialog);
      ui::MoveWindow(ui::GetItem(dialog, OUTPUT_MONITOR_LIST_ID), 1, 1, outer.Width() - 8,
                     outer.Height() - 24);
      return 1;
    }
    case ui::kMsgContextMenu:
      ShowContextMenu(dialog, lParam);
      return 1;
    case ui::kMsgCommand: {
      const int id = ui::CommandId(wParam);
      if (id == DELETE_ALL_JOBS_COMMAND) {
        DeleteAllReportJobs();
        // Shows the change at once instead of at the next tick.
        ui::ListViewRefresh(ui::GetItem(dialog, OUTPUT_MONITOR_LIST_ID));
        return 1;
      }
      if (id == ui::kIdOk || id == ui::kIdCancel) {
        // Stopped before the dialog ends, so that no further tick feeds the viewer.
        ui::KillTimer(dialog, OUTPUT_MONITOR_TIMER_ID);
        ui::EndDialog(dialog, id);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace skx::outputs
