#include "program/startup/main_window.h"

#include "core/logui/log_ui.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/messaging.h"
#include "platform/ui/window.h"
#include "program/startup/menu_commands.h"
#include "program/startup/thread_commands.h"
#include "run/window/run_window.h"
#include "run/window/scoreboard.h"

namespace skx {

ui::Window* MainWindow = nullptr;
ui::Menu* MainMenu = nullptr;
ui::Menu* RunCompetitionPopup = nullptr;
ui::Menu* ConfigsPopup = nullptr;
ui::Menu* OsisInterfacesPopup = nullptr;

namespace {

bool g_destroyed = false;
bool g_loopRunning = false;
// The team event popup, off the menu bar since start-up; freed with the main window.
ui::Menu* g_teamEventPopup = nullptr;

// Positions in the menu as it is loaded, before anything is removed.
constexpr int kTeamEventPosition = 2;
constexpr int kOutputListPosition = 3;
constexpr int kZazuvivPosition = 4;
constexpr int kRunCompetitionPosition = 5;
constexpr int kConfigsPosition = 8;

// Commands of the resource menu the program does not offer.
constexpr int kRemovedCommands[] = {CMD_RANDOM_JUDGES_DRAW,     CMD_RESERVED,
                                    CMD_CHECK_SYNCHRO_ELEMENTS, CMD_EXPORT_SKATE_ARCHIVE,
                                    CMD_RESEND_OSIS_INIT,       CMD_RESTART_ALL_INTERFACES,
                                    CMD_CLEAR_LOG_DIRECTORY,    CMD_DATABASE_SYNC};

}  // namespace

int CreateMainWindow(bool show, const char* title) {
  ui::MainWindowSpec spec;
  spec.title = title;
  spec.width = MAIN_WINDOW_WIDTH;
  spec.height = MAIN_WINDOW_HEIGHT;
  spec.menu = MAIN_MENU_NAME;
  spec.largeIcon = MAIN_LARGE_ICON;
  spec.smallIcon = MAIN_SMALL_ICON;
  spec.proc = MainWindowProc;
  ui::Window* window = ui::CreateMainWindow(spec);
  if (!window) return 0;
  MainWindow = window;
  g_destroyed = false;
  MainMenu = ui::GetWindowMenu(window);
  RunCompetitionPopup = ui::GetSubMenu(MainMenu, kRunCompetitionPosition);
  ConfigsPopup = ui::GetSubMenu(MainMenu, kConfigsPosition);
  if (show) ui::ShowWindow(window, true);
  ui::RedrawWindow(window);
  return 1;
}

void PruneMainMenu() {
  ui::DeleteMenuItem(MainMenu, kZazuvivPosition, ui::By::Position);
  ui::DeleteMenuItem(MainMenu, kOutputListPosition, ui::By::Position);
  if (ui::Menu* basicData = ui::GetSubMenu(MainMenu, 0)) {
    ui::DeleteMenuItem(basicData, 1, ui::By::Position);  // the separator after "Outputs"
    ui::DeleteMenuItem(basicData, CMD_OUTPUT_DEFINITIONS, ui::By::Command);
  }
  // The team event popup leaves the bar but stays alive until the main window goes.
  ui::DestroyMenu(g_teamEventPopup);
  g_teamEventPopup = ui::GetSubMenu(MainMenu, kTeamEventPosition);
  ui::RemoveMenuItem(MainMenu, kTeamEventPosition, ui::By::Position);
  for (int command : kRemovedCommands) ui::DeleteMenuItem(MainMenu, command, ui::By::Command);
  for (int command : {CMD_INTERIM_CALCULATION, CMD_LIVE_TES}) {
    ui::CheckMenuItem(MainMenu, command, ui::By::Command, false);
    ui::EnableMenuItem(MainMenu, command, ui::By::Command, false);
  }
}

bool MainWindowDestroyed() { return g_destroyed; }

void SetMessageLoopRunning(bool running) { g_loopRunning = running; }

bool MessageLoopRunning() { return g_loopRunning; }

intptr_t MainWindowProc(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case ui::kMsgDestroy:
      // The help file opens in a program of its own, so there is no help
      // window of ours to close.
      g_destroyed = true;
      if (window == MainWindow) {
        MainWindow = nullptr;
        MainMenu = nullptr;
        ui::DestroyMenu(g_teamEventPopup);
        g_teamEventPopup = nullptr;
      }
      if (g_loopRunning) ui::QuitMessageLoop(0);
      return 0;
    case ui::kMsgClose:
      if (run::RunWindowOpen &&
          ui::ShowMessageBox(window, "Exit QEVSkorix?", "QEVSkorix",
                             ui::kBoxYesNo | ui::kBoxIconQuestion | ui::kBoxDefault2) != ui::kIdYes)
        return 0;
      ui::DestroyWindow(window);
      return 0;
    case ui::kMsgUser:
      return 0;
    case ui::kMsgSize:
      // The log window "Info" fills the client area at every size.
      if (ui::Window* log = LogWindow()) {
        const ui::Point client = ui::UnpackPoint(lParam);
        ui::MoveWindow(log, 0, 0, client.x, client.y);
      }
      return ui::DefaultWindowProc(window, message, wParam, lParam);
    case ui::kMsgCommand:
      if (lParam == 0) {
        if (HandleMenuCommand(window, ui::CommandId(wParam)) < 0)
          ui::PostMessage(window, ui::kMsgClose, 0, 0);
        return 0;
      }
      ApplyThreadCommand(ui::CommandId(wParam), lParam);
      return ui::DefaultWindowProc(window, message, wParam, lParam);
    default:
      return ui::DefaultWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace skx
