/*
 * Shows the officials of one segment in a separate modeless window. The initialisation message
 * places the window and fills the seats from the record behind the data pointer, so sending it
 * again refreshes the display with the record's present contents. Seats are counted from 1 in the
 * control ids and from 0 in the record arrays. Flag pictures are released when a seat is emptied
 * and when the window is destroyed.
 */
#include "setup/events_panels/judges_display.h"

#include <cstdio>

#include "core/util/competition_counts.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/window.h"
#include "setup/events_panels/second_screen.h"

namespace skx::setup {
namespace {

// Seat 3, for example, uses the controls 2503, 2603, 2703 and 2803 and the array index 2.
constexpr int kNumberBase = 2500;  // seat n: kNumberBase + n
constexpr int kNameBase = 2600;
constexpr int kNationBase = 2700;
constexpr int kFlagBase = 2800;

void HideSeat(ui::Window* display, int n) {
  ReleaseFlagPicture(display, kFlagBase + n);
  ui::ShowItem(display, kNumberBase + n, false);
  ui::ShowItem(display, kNameBase + n, false);
  ui::ShowItem(display, kNationBase + n, false);
}

// An emptied seat is hidden again, so that a refreshed display never shows
// an official who has left the panel.
void ShowSeats(ui::Window* display, const store::ScpRecord& segment) {
  for (int n = 1; n <= PANEL_SEATS; ++n) {
    // The person id alone decides whether a seat counts as occupied; a nation left without a
    // person is not shown.
    const int32_t person = segment.SCP_JIDnn[n - 1];
    if (person == 0) {
      HideSeat(display, n);
      continue;
    }
    // Seats 21 and 22 have no controls; the calls on them do nothing.
    const char* nation = segment.SCP_JNATnn[n - 1];
    ShowFlagPicture(display, kFlagBase + n, nation);
    // Only judges carry a number; the officials in the seats after them are shown by name, nation
    // and flag.
    if (n <= JUDGE_SEATS) {
      char number[16];
      std::snprintf(number, sizeof number, "  %d", n);
      ui::SetItemText(display, kNumberBase + n, number);
      ui::ShowItem(display, kNumberBase + n, true);
    }
    ui::SetItemText(display, kNameBase + n, JudgeNameById(person));
    ui::SetItemText(display, kNationBase + n, nation);
    ui::ShowItem(display, kNameBase + n, true);
    ui::ShowItem(display, kNationBase + n, true);
  }
}

}  // namespace

std::string DisplayTitle(const char* eventName, const char* categoryName, const char* segmentName) {
  return std::string("   ") + eventName + " - " + categoryName + " - " + segmentName;
}

intptr_t JudgesDisplayProc(ui::Window* display, unsigned message, uintptr_t wParam, intptr_t,
                           const JudgesDisplayData& data) {
  switch (message) {
    case ui::kMsgInitDialog:
      PlaceDisplayAtRightEdge(display);
      ui::SetWindowText(display, data.title);
      // Without a segment the window still opens, with its title but with the seats left as they
      // are.
      if (data.segment) ShowSeats(display, *data.segment);
      return 1;
    case ui::kMsgCommand:
      return HandleDisplayCommand(display, ui::CommandId(wParam)) ? 1 : 0;
    case ui::kMsgDestroy:
      // Covers occupied and empty seats alike, so no record of which flags were loaded is needed.
      for (int n = 1; n <= PANEL_SEATS; ++n) ReleaseFlagPicture(display, kFlagBase + n);
      return 1;
    default:
      return 0;
  }
}

ui::Window* OpenJudgesDisplay(ui::Window* owner, const JudgesDisplayData* data) {
  return ui::CreateDialogWindow(
      JUDGES_DISPLAY, owner,
      [data](ui::Window* display, unsigned message, uintptr_t wParam, intptr_t lParam) {
        // Only the pointer is captured and it is dereferenced for each message, so data must not
        // be null even before the first seat is drawn.
        return JudgesDisplayProc(display, message, wParam, lParam, *data);
      });
}

}  // namespace skx::setup
