// What the second-screen displays share: their place at the right edge of
// the virtual desktop, the moves between the screens, the flag pictures and
// the judges' names.
#pragma once

#include <cstdint>

#include "platform/ui/messages.h"

namespace skx::setup {

// A display opens this far left of the desktop's right edge.
inline constexpr int DISPLAY_RIGHT_OFFSET = 800;
// Commands a display answers (its opener passes them on).
inline constexpr int CMD_DISPLAY_TO_PRIMARY = 2318;
inline constexpr int CMD_DISPLAY_TO_SECOND = 2319;
// The judges' panel dialog shows its display on screens wider than this.
inline constexpr int SECOND_SCREEN_MIN_WIDTH = 1600;

// Moves the display to x = desktop width - 800, y = 0, keeping its size.
void PlaceDisplayAtRightEdge(ui::Window* display);
// To x 0, y 0. 1.
int MoveDisplayToPrimaryScreen(ui::Window* display);
// To x = primary screen width + 1, y 0; the desktop width is then taken
// anew from the screens. 1.
int MoveDisplayToSecondScreen(ui::Window* display);
// The desktop width from the screens: the virtual screen's, or the primary
// screen's when that is 0.
int MeasureDesktopWidth();

// Shows the nation's flag in the picture, or hides the picture when the
// nation has none. True when a flag is shown.
bool ShowFlagPicture(ui::Window* dialog, int pictureId, const char* nation);
// Hides the picture and lets its image go.
void ReleaseFlagPicture(ui::Window* dialog, int pictureId);

// PCT_CNAME of the person, "Not availiable" when there is no such row, an
// empty text for 0. The text lives until the next call.
const char* JudgeNameById(int32_t personId);

// What every display does with the commands 2318 and 2319 and with OK and
// Cancel (which destroy it); true when the command was one of them.
bool HandleDisplayCommand(ui::Window* display, int command);

}  // namespace skx::setup
