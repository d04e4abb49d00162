// Creating and ending windows: dialogs from templates (modeless and modal),
// the main window with its menu, hidden message windows.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/messages.h"

namespace skx::ui {

struct DialogTemplate;

// Creates a modeless dialog from the named template, owned by owner (may be
// null), sends it kMsgInitDialog with initParam and shows it unless it is
// hidden by style. A template with the CHILD style is placed inside the
// owner's client area (a tab control's display area for a tab control).
// Returns null when the template does not exist.
Window* CreateDialogWindow(std::string_view templateName, Window* owner, Procedure proc,
                           intptr_t initParam = 0);
Window* CreateDialogFromTemplate(const DialogTemplate& dialog, Window* owner, Procedure proc,
                                 intptr_t initParam = 0);

// Runs a modal dialog: the owner is disabled while it runs and enabled
// again before the dialog is destroyed; the call returns the code given to
// EndDialog. Returns -1 when the template does not exist.
intptr_t RunModalDialog(std::string_view templateName, Window* owner, Procedure proc,
                        intptr_t initParam = 0);
intptr_t RunModalDialogFromTemplate(const DialogTemplate& dialog, Window* owner, Procedure proc,
                                    intptr_t initParam = 0);

// Ends a modal dialog with result (the dialog is destroyed when its loop
// returns); a modeless dialog is only hidden and its handle stays valid.
// False for a handle that is gone.
bool EndDialog(Window* dialog, intptr_t result);

// True while the dialog runs modally and EndDialog has not been called for
// it (its loop may still be unwinding).
bool IsModal(Window* dialog);

struct MainWindowSpec {
  std::string title;  // Windows-1252
  int width = 520;    // pixels, menu bar included
  int height = 200;
  std::string menu;   // MENU template, or empty
  int largeIcon = 0;  // image resource ids, 0 for none
  int smallIcon = 0;
  Procedure proc;  // hand unhandled messages to DefaultWindowProc
};

// An overlapped top-level window with a menu bar; shown by ShowWindow.
Window* CreateMainWindow(const MainWindowSpec& spec);

// A window without anything on screen that receives posted and sent
// messages and timers (a hidden message sink).
Window* CreateMessageWindow(Procedure proc);

// Sends kMsgDestroy, destroys owned windows first, kills the timers. The
// handle is invalid afterwards (every operation on it fails harmlessly).
bool DestroyWindow(Window* window);

// The default behaviour of main and message windows: kMsgClose destroys the
// window; everything else gives 0.
intptr_t DefaultWindowProc(Window* window, unsigned message, uintptr_t wParam, intptr_t lParam);

// Name of the template a dialog was made from ("" for others).
std::string WindowTemplateName(Window* window);

// The oldest live dialog made from that template, or null (tests, tools).
Window* FindDialogByTemplate(std::string_view templateName);

// Converts dialog units of the dialog's font to pixels.
Rect DialogUnitsToPixels(Window* dialog, Rect units);

}  // namespace skx::ui
