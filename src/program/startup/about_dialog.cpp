/*
 * Runs one modal box and two modeless windows with the same dialog procedure. The modal box ends
 * itself on OK or Cancel. Each modeless window is held in its own global pointer, and its show
 * function closes the previous one first, so at most one of each is tracked. The close functions
 * may be called when nothing is up.
 */
#include "program/startup/about_dialog.h"

#include <cstdio>

#include "core/settings/settings.h"
#include "core/store/current_cfg.h"
#include "core/store/records.h"
#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/messaging.h"
#include "platform/ui/window.h"
#include "program/startup/main_window.h"

namespace skx {

ui::Window* WaitWindow = nullptr;

namespace {

ui::Window* g_updateWindow = nullptr;

constexpr const char* kAboutLine = "Figure skating competition results";

ui::Window* ShowModeless(const char* templateName) {
  ui::Window* window = ui::CreateDialogWindow(templateName, MainWindow, AboutDialogProc);
  // Painted at once: the long work that follows keeps the thread busy.
  if (window) ui::RedrawWindow(window);
  return window;
}

// Takes the pointer by reference so that the caller's global is null afterwards, even when the
// window had already gone.
void CloseModeless(ui::Window*& window) {
  if (window && ui::IsWindow(window)) {
    ui::SendMessage(window, ui::kMsgClose, 0, 0);
    // The close message may leave the window standing, as AboutDialogProc does not handle it; only
    // then is it destroyed here.
    if (ui::IsWindow(window)) ui::DestroyWindow(window);
  }
  window = nullptr;
}

}  // namespace

intptr_t AboutDialogProc(ui::Window* dialog, unsigned message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case ui::kMsgInitDialog: {
      ui::SetItemText(dialog, ABOUT_VERSION_ID, ProductVersionText);
      ui::SetItemText(dialog, ABOUT_TEXT_ID, kAboutLine);
      const int version = store::CurrentCfg.CFG_DBFVER;
      char text[32];
      // Two decimal digits each for the last two parts: 30412 gives 3, 304 - 300 = 4 and 12, shown
      // as "3.4.12".
      std::snprintf(text, sizeof text, "%d.%d.%d", version / 10000,
                    version / 100 - (version / 10000) * 100, version % 100);
      ui::SetItemText(dialog, ABOUT_DB_VERSION_ID, text);
      return 1;
    }
    case ui::kMsgCommand: {
      const int id = ui::CommandId(wParam);
      if (id == ui::kIdOk || id == ui::kIdCancel) {
        // Cancel ends the dialog with the OK result too, so the two cannot be told apart.
        ui::EndDialog(dialog, ui::kIdOk);
        return 1;
      }
      return 0;
    }
    default:
      return 0;
  }
}

void ShowAboutDialog(ui::Window* owner) { ui::RunModalDialog("ABOUT", owner, AboutDialogProc); }

void ShowWaitWindow() {
  CloseModeless(WaitWindow);
  WaitWindow = ShowModeless("WAIT");
}

void CloseWaitWindow() { CloseModeless(WaitWindow); }

void ShowUpdateWindow() {
  CloseModeless(g_updateWindow);
  g_updateWindow = ShowModeless("UPDATE");
}

void CloseUpdateWindow() { CloseModeless(g_updateWindow); }

}  // namespace skx
