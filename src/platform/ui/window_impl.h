// Inside the ui layer only: the window record behind a handle, the
// registry of live windows, and message delivery. Includes Qt.
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/messages.h"
#include "platform/ui/templates.h"

class QWidget;
class QEventLoop;
class QObject;

namespace skx::ui {

struct Menu;

enum class WindowType { Main, Dialog, Control, Message };

struct Window {
  WindowType type = WindowType::Message;
  ControlKind kind = ControlKind::Text;  // controls only
  int id = -1;
  uint32_t style = 0;
  QWidget* widget = nullptr;  // null for message windows
  QWidget* client = nullptr;  // where child dialogs are placed
  Window* parent = nullptr;   // the dialog of a control, the parent of a child dialog
  Window* owner = nullptr;
  Procedure proc;
  std::string templateName;
  std::vector<Window*> controls;  // tab order; records owned by this one
  std::unordered_map<int, Window*> byId;
  std::map<std::string, intptr_t, std::less<>> props;
  Menu* menu = nullptr;
  int defaultId = 0;  // 0: none set (Enter gives kIdOk)
  bool modal = false;
  bool ended = false;
  intptr_t endCode = 0;
  QEventLoop* loop = nullptr;
  int baseX = 6, baseY = 13;  // dialog base units of the dialog font
  KeyFilter keyFilter;
  int quiet = 0;  // > 0 while the program itself changes the control
  bool dead = false;
  uint64_t serial = 0;
  std::string rawText;   // control text as given (mnemonic marks kept)
  int listViewMode = 1;  // list views: 0 icon, 1 report, 2 small icon, 3 list
};

// Registry of live windows (thread-safe).
Window* NewWindow(WindowType type);
bool Alive(Window* w);
uint64_t SerialOf(Window* w);  // 0 when gone
bool AliveWithSerial(Window* w, uint64_t serial);
void Unregister(Window* w);          // marks it dead with its controls
std::vector<Window*> LiveWindows();  // in creation order
// Frees a dead record and its controls' records.
void FreeRecord(Window* w);

Window* WindowOfWidget(const QObject* widget);
void BindWidget(Window* w, QWidget* widget);

// Calls the procedure on the user-interface thread, with the default
// behaviour of dialogs for what they leave unhandled.
intptr_t Deliver(Window* w, unsigned message, uintptr_t wParam, intptr_t lParam);

// A control tells its dialog: kMsgCommand (id, code) unless it is quiet.
void NotifyCommand(Window* control, int code);
// kMsgNotify to the control's dialog; returns the procedure's result.
intptr_t NotifyDialog(Window* control, NotifyHeader* header);

// Controls of a dialog by id (null when missing or dead).
Window* Item(Window* dialog, int id);
Window* ItemOfKind(Window* dialog, int id, ControlKind kind);

// Pinned dialog font, and base units of a font.
QString DialogFontFamily();
void BaseUnits(const QString& family, int points, int* baseX, int* baseY);
int PointsToPixels(int points);

// Texts at the edge: Windows-1252 <-> QString.
QString ToQ(std::string_view text);
std::string FromQ(const QString& text);
// Display form of a text with '&' mnemonic marks removed ("&&" -> "&").
QString WithoutMnemonic(std::string_view text);

// Kills the window's timers (timers.cpp) and its menu (menu.cpp).
void KillWindowTimers(Window* w);
void DropWindowMenu(Window* w);

// Colours asked of the procedure and applied to an edit or static.
void ApplyControlColors(Window* control);

}  // namespace skx::ui
