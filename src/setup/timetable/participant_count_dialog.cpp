/*
 * Asks how many participants a timetable is to be planned for and lets the operator go only with a
 * usable number or a cancel. The caller's number is both the proposal shown at the start and the
 * place the entry goes to, shared by reference with the procedure while the modal dialog runs. The
 * upper limit follows the capacity of the competition block.
 */
#include "setup/timetable/participant_count_dialog.h"

#include <cstdio>

#include "core/block/competition_block.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "setup/shell_links/shell_links.h"

namespace skx::setup {
namespace {

constexpr int kNumberId = 1001;

}  // namespace

int MaxPlannedParticipants() { return block::MAX_ENTRIES; }

intptr_t ParticipantCountDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam,
                                    intptr_t, int32_t& number) {
  switch (message) {
    case ui::kMsgInitDialog:
      ui::SetItemInt(dialog, kNumberId, number, false);
      return 1;
    case ui::kMsgCommand: {
      const int id = ui::CommandId(wParam);
      if (id != ui::kIdOk && id != ui::kIdCancel) return 0;
      bool ok = false;
      const int32_t entered = ui::GetItemInt(dialog, kNumberId, &ok, false);
      const bool accepted =
          ok && entered >= MIN_PLANNED_PARTICIPANTS && entered <= MaxPlannedParticipants();
      // Done for Cancel as well as OK, so number can change although the result is 2; a caller
      // must look at the result before using it. An empty or out-of-range field leaves number as
      // it was.
      if (accepted) number = entered;
      if (accepted || id == ui::kIdCancel) {
        ui::EndDialog(dialog, id);
        return 1;
      }
      char text[128];
      std::snprintf(text, sizeof text, "Please enter a number of participants from %d to %d.",
                    MIN_PLANNED_PARTICIPANTS, MaxPlannedParticipants());
      ui::ShowMessageBox(dialog, text, "Attention", ui::kBoxOk);
      ui::SetFocusItem(dialog, kNumberId);
      return 1;
    }
    default:
      return 0;
  }
}

int AskParticipantCount(int32_t& number) {
  return static_cast<int>(ui::RunModalDialog(
      "TIME_NUM_PAR", ShellMainWindow(),
      [&number](ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t lParam) {
        return ParticipantCountDialogProc(dialog, message, wParam, lParam, number);
      }));
}

}  // namespace skx::setup
