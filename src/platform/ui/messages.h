// The message model of windows and dialogs: every window has a procedure
// that receives numbered messages with two parameters, as the design's
// dialog procedures expect. No Qt here: every subsystem includes this.
#pragma once

#include <cstdint>
#include <functional>

namespace skx::ui {

struct Window;  // opaque handle of a main window, dialog, control or message window

// A procedure returns a result. For dialogs the result says "handled"
// (nonzero) or "not handled" (0, the default behaviour runs); for the main
// window and message windows it is the message's result, and everything the
// procedure does not handle goes to DefaultWindowProc.
using Procedure =
    std::function<intptr_t(Window* window, unsigned message, uintptr_t wParam, intptr_t lParam)>;

// Messages. The numbers are fixed because some are posted by number.
enum : unsigned {
  kMsgDestroy = 0x0002,
  kMsgSize = 0x0005,         // lParam: client width | client height << 16
  kMsgClose = 0x0010,        // close box, Alt+F4
  kMsgDrawItem = 0x002B,     // lParam: DrawItemInfo*
  kMsgCommNotify = 0x0044,   // posted by channel threads; lParam: the channel
  kMsgNotify = 0x004E,       // lParam: NotifyHeader* (or a record starting with one)
  kMsgContextMenu = 0x007B,  // wParam: Window* hit; lParam: screen point (PackPoint)
  kMsgInitDialog = 0x0110,   // lParam: the init parameter of the dialog
  kMsgCommand = 0x0111,      // wParam: id | code << 16; lParam: control Window* or 0 (menu)
  kMsgTimer = 0x0113,        // wParam: timer id
  kMsgCtlColor = 0x0133,     // lParam: ColorRequest* (edits and statics)
  kMsgUser = 0x0400,         // first free number for a program's own messages
};

// Dialog result and command ids of the standard buttons.
enum : int {
  kIdOk = 1,
  kIdCancel = 2,
  kIdAbort = 3,
  kIdRetry = 4,
  kIdIgnore = 5,
  kIdYes = 6,
  kIdNo = 7,
};

// Notification codes of kMsgCommand (high word of wParam).
enum : int {
  kButtonClicked = 0,
  kListSelChange = 1,
  kListDoubleClick = 2,
  kComboSelChange = 1,
  kComboEditChange = 5,
  kComboDropDown = 7,
  kComboCloseUp = 8,
  kEditSetFocus = 0x0100,
  kEditKillFocus = 0x0200,
  kEditChange = 0x0300,
};

// Notification codes of kMsgNotify.
enum : int {
  kNotifyClick = -2,
  kNotifyDoubleClick = -3,
  kNotifyReturn = -4,
  kListViewItemChanged = -101,   // ListViewItemNotify: the selection moved (user or program)
  kListViewColumnClick = -108,   // ListViewItemNotify: a column header clicked (subItem, item -1)
  kListViewItemActivate = -114,  // ListViewItemNotify: double click or Enter on a row
  kListViewGetDispInfo = -150,   // ListViewDisplayInfo: text or image of a callback item
  kListViewEndLabelEdit = -176,  // ListViewLabelEdit: return nonzero to accept the new text
  kTabSelChange = -551,          // NotifyHeader: the selected tab changed
};

inline uintptr_t MakeCommandParam(int id, int code) {
  return (static_cast<uintptr_t>(static_cast<uint16_t>(code)) << 16) | static_cast<uint16_t>(id);
}
inline int CommandId(uintptr_t wParam) { return static_cast<int>(wParam & 0xFFFF); }
inline int CommandCode(uintptr_t wParam) {
  return static_cast<int>(static_cast<uint16_t>((wParam >> 16) & 0xFFFF));
}

struct Point {
  int x = 0, y = 0;
};
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

inline intptr_t PackPoint(int x, int y) {
  return static_cast<intptr_t>(static_cast<uint32_t>(static_cast<uint16_t>(x)) |
                               (static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16));
}
inline Point UnpackPoint(intptr_t p) {
  return Point{static_cast<int16_t>(p & 0xFFFF), static_cast<int16_t>((p >> 16) & 0xFFFF)};
}

struct NotifyHeader {
  Window* from = nullptr;
  int id = 0;
  int code = 0;
};

struct ListViewItemNotify {
  NotifyHeader header;
  int item = -1;
  int subItem = 0;
};

// Asked of the owner for callback items: fill text (bounded by textMax) and
// image when asked. itemData is the data the item was given.
struct ListViewDisplayInfo {
  NotifyHeader header;
  int item = 0;
  int subItem = 0;
  intptr_t itemData = 0;
  bool wantText = false;
  bool wantImage = false;
  char* text = nullptr;
  int textMax = 0;
  int image = -1;
};

// End of an in-place edit of column 0; text is null when the edit was
// cancelled. Return nonzero to accept the text.
struct ListViewLabelEdit {
  NotifyHeader header;
  int item = -1;
  const char* text = nullptr;
};

// Colours as 0xRRGGBB.
inline uint32_t Rgb(int r, int g, int b) {
  return (static_cast<uint32_t>(r & 0xFF) << 16) | (static_cast<uint32_t>(g & 0xFF) << 8) |
         static_cast<uint32_t>(b & 0xFF);
}

// Asked before an edit or static paints. The procedure sets the colours it
// wants, sets the flags, and returns nonzero.
struct ColorRequest {
  Window* control = nullptr;
  int id = 0;
  bool isEdit = false;
  bool setText = false;
  bool setBack = false;
  uint32_t text = 0;
  uint32_t back = 0xFFFFFF;
};

struct Canvas;  // drawing surface of an owner-drawn control (draw.h)

struct DrawItemInfo {
  Window* control = nullptr;
  int id = 0;
  Canvas* canvas = nullptr;
  Rect rect;  // the control's client rectangle
  bool pressed = false;
  bool focused = false;
  bool disabled = false;
};

}  // namespace skx::ui
