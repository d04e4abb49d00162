/*
 * Runs the modal dialog that starts a pull. Choices in the event, category and segment lists go
 * straight into the shared selection, and Pull turns that selection and the ticked boxes into
 * requests queued for the chosen channel. The answers arrive later by another path; the dialog
 * hears of the end only through ShowSyncDialogStatus, which finds it by OpenDialog.
 */
#include "dbsync/sync_dialog.h"

#include "core/fields/combo_items.h"
#include "dbsync/sync_answers.h"
#include "dbsync/sync_format.h"
#include "dbsync/sync_links.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "setup/browse/browse_context.h"
#include "setup/fillers/sync_combos.h"
#include "setup/selection/selection_state.h"

namespace skx::dbsync {

namespace {

constexpr int kAliasSize = 50;
constexpr int32_t kNoDevice = -1;

// Set when the dialog initialises and null again from the moment it closes, so a late status text
// finds no window.
ui::Window* OpenDialog = nullptr;  // user-interface thread only

void Pull(ui::Window* dialog) {
  // The item data is the channel number itself. kNoDevice comes back both for the "No Active
  // DBSync" entry and when nothing is selected.
  const int32_t device = skx::GetComboSelection(dialog, SYNC_DEVICE_COMBO_ID, kNoDevice);
  if (device == kNoDevice) {
    ui::ShowMessageBox(dialog, "No Device Active", "DBSync Error", ui::kBoxOk);
    return;
  }
  const setup::SelectionState& s = setup::Selection;
  if (s.eventId <= 0 || s.categoryId <= 0 || s.segmentId <= 0) return;
  // Clears the text of an earlier pull, so that a finished notice seen from here on belongs to
  // this one.
  ui::SetItemText(dialog, SYNC_STATUS_TEXT_ID, "");
  if (ui::IsItemChecked(dialog, SYNC_START_LIST_BOX_ID) == 1)
    QueueSyncMessage(BuildStartListRequest(s.eventId, s.categoryId, s.segmentId).c_str(), device,
                     false);
  if (ui::IsItemChecked(dialog, SYNC_TIME_SCHEDULE_BOX_ID) == 1) {
    QueueSyncMessage(BuildTimeScheduleRequest(s.eventId, s.categoryId, s.segmentId).c_str(), device,
                     false);
    // The local timetable rows give way to the peer's when its answer comes.
    ExpectTimetable(s.segmentId, device);
    // Queued after the expectation is set; the other way round, the first row could arrive before
    // anything waits for it.
    QueueSyncMessage(BuildTimeScheduleEntriesRequest(s.eventId, s.categoryId, s.segmentId).c_str(),
                     device, false);
  }
  // Sent last and whatever boxes are ticked, since its reply is what closes the pull and fills the
  // status line.
  QueueSyncMessage(BuildSyncReadyRequest().c_str(), device, false);
}

// Each choice refills the list below it. The present id is passed as the fallback, so it is kept
// when the list has no selection.
void Chosen(ui::Window* dialog, int id) {
  setup::SelectionState& s = setup::Selection;
  if (id == setup::SYNC_EVENT_COMBO_ID) {
    s.eventId = skx::GetComboSelection(dialog, id, s.eventId);
    setup::FillSyncCategoryCombo(dialog, setup::SYNC_CATEGORY_COMBO_ID, s.eventId);
    // The segments listed belong to the former category, and no category of the new event has been
    // chosen yet.
    skx::ResetCombo(dialog, setup::SYNC_SEGMENT_COMBO_ID);
  } else if (id == setup::SYNC_CATEGORY_COMBO_ID) {
    s.categoryId = skx::GetComboSelection(dialog, id, s.categoryId);
    setup::FillSyncSegmentCombo(dialog, setup::SYNC_SEGMENT_COMBO_ID, s.categoryId);
  } else if (id == setup::SYNC_SEGMENT_COMBO_ID) {
    s.segmentId = skx::GetComboSelection(dialog, id, s.segmentId);
  }
}

}  // namespace

int FillSyncDeviceCombo(ui::Window* dialog, int id) {
  skx::ResetCombo(dialog, id);
  int32_t first = kNoDevice;
  for (int channel = 0; channel < SYNC_CHANNELS; ++channel) {
    if (!IsSyncChannelDefined(channel)) continue;
    char alias[kAliasSize];
    FormatSyncChannelAlias(channel, alias, sizeof alias);
    skx::AddComboItem(dialog, id, alias, channel);
    // With channels 1 and 3 defined, both are listed and first stays 1.
    if (first == kNoDevice) first = channel;
  }
  if (first == kNoDevice) skx::AddComboItem(dialog, id, "No Active DBSync", kNoDevice);
  // With no channel defined, first is still kNoDevice, which is also the data of the entry just
  // added.
  skx::SelectComboItem(dialog, id, first);
  return 1;
}

intptr_t DatabaseSyncDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case ui::kMsgInitDialog:
      OpenDialog = dialog;
      setup::FillSyncEventCombo(dialog, setup::SYNC_EVENT_COMBO_ID);
      FillSyncDeviceCombo(dialog, SYNC_DEVICE_COMBO_ID);
      ui::CheckItem(dialog, SYNC_START_LIST_BOX_ID, 1);
      ui::CheckItem(dialog, SYNC_TIME_SCHEDULE_BOX_ID, 1);
      return 1;
    case ui::kMsgCommand: {
      const int id = ui::CommandId(wParam);
      const int code = ui::CommandCode(wParam);
      // Tested before the ids, so a selection change in any list goes to Chosen and ends there.
      if (code == ui::kComboSelChange) {
        Chosen(dialog, id);
      } else if (id == SYNC_TIMETABLE_BOX_ID) {
        // The two boxes are tied: ticking the timetable ticks the time schedule, and clearing the
        // time schedule below clears the timetable.
        if (ui::IsItemChecked(dialog, id) == 1) ui::CheckItem(dialog, SYNC_TIME_SCHEDULE_BOX_ID, 1);
      } else if (id == SYNC_TIME_SCHEDULE_BOX_ID) {
        if (ui::IsItemChecked(dialog, id) != 1) ui::CheckItem(dialog, SYNC_TIMETABLE_BOX_ID, 0);
      } else if (id == SYNC_BUTTON_ID) {
        Pull(dialog);
      } else if (id == SYNC_CLOSE_BUTTON_ID || id == ui::kIdCancel) {
        OpenDialog = nullptr;
        ui::EndDialog(dialog, id);
      }
      return 1;
    }
    case ui::kMsgClose:
      OpenDialog = nullptr;
      ui::EndDialog(dialog, ui::kIdCancel);
      return 1;
    default:
      return 0;
  }
}

intptr_t ShowDatabaseSync(ui::Window* owner) {
  // The master-data lists start without a current row after a pull.
  setup::BrowseCurrentId = setup::BROWSE_NO_ROW;
  const intptr_t result = ui::RunModalDialog("DBSYNC", owner, DatabaseSyncDialogProc);
  // Covers an end of the dialog that went through neither closing branch of the procedure.
  OpenDialog = nullptr;
  return result;
}

void ShowSyncDialogStatus(const char* text) {
  if (OpenDialog != nullptr) ui::SetItemText(OpenDialog, SYNC_STATUS_TEXT_ID, text);
}

}  // namespace skx::dbsync
