/*
 * Lets the operator change the warm-up group sizes of a chosen segment and carries the change
 * through to its performances. The dialog edits a local copy of the segment record, which is
 * stored only after OK. The segment is then loaded into the competition block, its performances
 * are regrouped there, and the result is saved. Each step relies on the one before, so a failure
 * ends the sequence.
 */
#include "setup/warm_up/warm_up_dialog.h"

#include <memory>

#include "core/block/competition_block.h"
#include "core/log/log.h"
#include "core/store/accessors.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "scoring/segment/segment_load.h"
#include "scoring/segment/segment_save.h"
#include "setup/selection/select_dialogs.h"
#include "setup/selection/selection_state.h"
#include "setup/shell_links/shell_links.h"
#include "setup/warm_up/warm_up_sizes.h"

namespace skx::setup {
namespace {

constexpr int kCaptionId = 2233;
constexpr int kFirstSizeId = 2850;  // group 1; group n is kFirstSizeId + n - 1

}  // namespace

intptr_t WarmUpGroupsDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t,
                                store::ScpRecord& segment) {
  switch (message) {
    case ui::kMsgInitDialog:
      ui::SetItemText(dialog, kCaptionId, SelectionCaption);
      for (int g = 0; g < WARM_UP_GROUPS; ++g)
        ui::SetItemInt(dialog, kFirstSizeId + g, segment.SCP_WUGnn[g], false);
      return 1;
    case ui::kMsgCommand: {
      const int id = ui::CommandId(wParam);
      if (id == ui::kIdOk) {
        for (int g = 0; g < WARM_UP_GROUPS; ++g) {
          bool ok = false;
          const int32_t size = ui::GetItemInt(dialog, kFirstSizeId + g, &ok, false);
          // A size too large for the 16-bit field counts as 0, like an unreadable one: 32,767 is
          // kept, 40,000 becomes 0.
          segment.SCP_WUGnn[g] = ok && size <= INT16_MAX ? static_cast<int16_t>(size) : 0;
        }
        ui::EndDialog(dialog, ui::kIdOk);
        return 1;
      }
      if (id == ui::kIdCancel) {
        // The record is written to only on OK, so Cancel leaves its sizes as they were read.
        ui::EndDialog(dialog, ui::kIdCancel);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

int EditWarmUpGroups() {
  block::LiveScoreRecord& live = *block::Live;
  if (SelectSegment(&live.LoadedEventId, &live.LoadedCategoryId, &live.LoadedSegmentId,
                    SelectionCaption) != ui::kIdOk)
    return 0;
  auto segment = std::make_unique<store::ScpRecord>();
  (void)store::ScpAccess(live.LoadedSegmentId, store::ACCESS_READ, segment.get());
  const int result = static_cast<int>(ui::RunModalDialog(
      "WARM_UP_GROUPS", ShellMainWindow(),
      [&segment](ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam) {
        return WarmUpGroupsDialogProc(dialog, message, wParam, lParam, *segment);
      }));
  if (result != ui::kIdOk) return result;
  // Stored before the segment is loaded, because AssignWarmUpGroups works from
  // block::CurrentSegment and not from this local copy. If loading or saving fails later, the new
  // sizes remain stored.
  if (store::ScpAccess(segment->SCP_ID, store::ACCESS_WRITE, segment.get()) != 0) {
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "Warm-up groups: the segment %d could not be written.",
               static_cast<int>(segment->SCP_ID));
    return -1;
  }
  if (scoring::LoadSegment(live.LoadedEventId, live.LoadedCategoryId, live.LoadedSegmentId) != 0)
    return -1;
  AssignWarmUpGroups();
  // The groups have so far been changed only in the block's performances; without this save they
  // would not outlast it.
  if (scoring::SaveSegment() != 0) return -1;
  return result;
}

}  // namespace skx::setup
