/*
 * Places the second-screen displays, shows flags, looks up judges' names and answers the commands
 * displays have in common. Placement relies on the shared ScreenWidth, which moving a display to
 * the second screen measures again, so a later PlaceDisplayAtRightEdge uses the new width.
 */
#include "setup/events_panels/second_screen.h"

#include <string>

#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/records.h"
#include "core/util/flag_bitmap.h"
#include "core/util/text_copy.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/images.h"
#include "platform/ui/screen.h"
#include "platform/ui/window.h"

namespace skx::setup {

void PlaceDisplayAtRightEdge(ui::Window* display) {
  const ui::Rect r = ui::GetWindowRect(display);
  // With a ScreenWidth of 3840 the display starts at x = 3040.
  ui::MoveWindow(display, ScreenWidth - DISPLAY_RIGHT_OFFSET, 0, r.Width(), r.Height());
}

int MoveDisplayToPrimaryScreen(ui::Window* display) {
  const ui::Rect r = ui::GetWindowRect(display);
  ui::MoveWindow(display, 0, 0, r.Width(), r.Height());
  return 1;
}

int MoveDisplayToSecondScreen(ui::Window* display) {
  const ui::Rect r = ui::GetWindowRect(display);
  // Beside a primary screen 1920 wide the display starts at x = 1921.
  ui::MoveWindow(display, ui::PrimaryScreenWidth() + 1, 0, r.Width(), r.Height());
  ScreenWidth = MeasureDesktopWidth();
  return 1;
}

int MeasureDesktopWidth() {
  const int width = ui::VirtualScreenRect().Width();
  return width != 0 ? width : ui::PrimaryScreenWidth();
}

bool ShowFlagPicture(ui::Window* dialog, int pictureId, const char* nation) {
  // Hiding the old picture first means a nation without a flag, or a file that fails to load,
  // leaves no earlier flag standing.
  ReleaseFlagPicture(dialog, pictureId);
  const auto flag = LoadFlagBitmap(nation ? nation : "");
  if (!flag || !ui::SetPictureFile(dialog, pictureId, *flag)) return false;
  ui::ShowItem(dialog, pictureId, true);
  return true;
}

void ReleaseFlagPicture(ui::Window* dialog, int pictureId) {
  ui::ShowItem(dialog, pictureId, false);
  ui::ClearPicture(dialog, pictureId);
}

const char* JudgeNameById(int32_t personId) {
  // Sized like PCT_CNAME, so a full name fits. Being shared, it must be copied before a second
  // name is asked for.
  static char name[sizeof store::PctRecord{}.PCT_CNAME];
  name[0] = '\0';
  if (personId == 0) return name;
  store::PctRecord person{};
  if (store::PctAccess(personId, store::ACCESS_READ, &person) != 0)
    CopyText(name, sizeof name, "Not availiable");
  else
    CopyText(name, sizeof name, person.PCT_CNAME);
  return name;
}

bool HandleDisplayCommand(ui::Window* display, int command) {
  switch (command) {
    case CMD_DISPLAY_TO_PRIMARY:
      MoveDisplayToPrimaryScreen(display);
      return true;
    case CMD_DISPLAY_TO_SECOND:
      MoveDisplayToSecondScreen(display);
      return true;
    case ui::kIdOk:
    case ui::kIdCancel:
      ui::DestroyWindow(display);
      return true;
    default:
      return false;
  }
}

}  // namespace skx::setup
