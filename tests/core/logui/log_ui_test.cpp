/*
 * Checks how logged messages turn into message boxes, lines of the log window and text in the log
 * file, whichever thread logs them. The fixture builds a main window, installs the log's UI on it
 * and points log slot 0 at a file in a temporary folder. A UiDriver answers the boxes and dialogs
 * and records them. Boxes and dialog actions are announced to the driver before the call that
 * raises them, and the message queue is pumped before results are read.
 */
#include "core/logui/log_ui.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/log/log.h"
#include "core/log/log_hooks.h"
#include "platform/os/paths.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_items.h"
#include "platform/ui/menu.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messaging.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "support/build_folders.h"
#include "support/temp_folder.h"

namespace skx {
namespace {

using ui::testing::UiDriver;
constexpr int kList = 2953;

// Keeps the UI thread handling messages while a worker runs, because a box the worker raises is
// shown on this thread and a plain join would leave both waiting. The wait ends after ten seconds.
// The ASSERT returns from this helper only, so the caller carries on after a timeout.
void PumpUntil(const std::atomic<bool>& done) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done && std::chrono::steady_clock::now() < end) {
    ui::ProcessPendingMessages();
    std::this_thread::yield();
  }
  ASSERT_TRUE(done) << "the worker never finished";
}

// A main window with the program's menu as start-up leaves it, and the log's
// seams filled.
class LogUi : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::MainWindowSpec spec;
    spec.title = "QEVSkorix 3.7.6 - data - Autumn Trophy";
    spec.menu = "QEVSKORIX_MENU";
    spec.largeIcon = 224;
    spec.smallIcon = 223;
    spec.proc = ui::DefaultWindowProc;
    main = ui::CreateMainWindow(spec);
    ui::Menu* m = ui::GetWindowMenu(main);
    // Positions are deleted from the highest down: deleting 3 first would move the item at 4 to 3,
    // and the next call would hit another one.
    ui::DeleteMenuItem(m, 4, ui::By::Position);
    ui::DeleteMenuItem(m, 3, ui::By::Position);
    ui::DeleteMenuItem(ui::GetSubMenu(m, 0), 1, ui::By::Position);
    ui::DeleteMenuItem(m, 40298, ui::By::Command);
    // Fetched before the removal below, since position 2 no longer names this submenu afterwards.
    // TearDown destroys it separately, as it has left the window's menu.
    team = ui::GetSubMenu(m, 2);
    ui::RemoveMenuItem(m, 2, ui::By::Position);
    ui::ShowWindow(main, true);
    // Has to come before SetLogFile, which makes the log window through the hooks installed here.
    InstallLogUi(main);
    logPath = folder.path() + "/QEVSkorix.log";
    SetLogFile(0, logPath.c_str());
    // Only the first SetLogFile of a process makes the window; later tests
    // of the same process ask the seam directly.
    if (!LogWindow()) CurrentLogWindowHooks().create();
    driver.Pump();
  }
  void TearDown() override {
    RemoveLogUi();
    ui::DestroyMenu(team);
  }
  std::string FileText() {
    std::ifstream in(os::NativePath(logPath));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  UiDriver driver;
  support::TempFolder folder;
  ui::Window* main = nullptr;
  ui::Menu* team = nullptr;
  std::string logPath;
};

// Errors and warnings raise a box and a line, a notice gives a line only, and an info message goes
// to the file alone. Of the five messages, the info one and the one for slot 1 give no line, which
// leaves three.
TEST_F(LogUi, BoxesAndWindowLinesBySeverity) {
  ui::Window* log = LogWindow();
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(ui::GetWindowText(log), "Info");
  EXPECT_EQ(ui::GetParentWindow(log), main);
  driver.ExpectBox("Table EVT missing", ui::kIdOk, "ERROR");
  driver.ExpectBox("Judge 3 late", ui::kIdOk, "Warning");
  LogMessage(0, 1, LOG_ERROR, 0, "Table %s missing", "EVT");
  LogMessage(0, 2, LOG_NOTICE, 0, "Start Load Output List");
  LogMessage(0, 2, LOG_INFO, 0, "file only");
  LogMessage(0, 2, LOG_WARNING, 0, "Judge %d late", 3);
  LogMessage(1, 2, LOG_ERROR, 0, "slot 1 writes nothing");
  driver.Pump();
  ASSERT_EQ(driver.Boxes().size(), 2u);
  EXPECT_EQ(driver.Boxes()[0].owner, main);
  EXPECT_EQ(driver.Boxes()[0].flags, ui::kBoxOk | ui::kBoxIconError);
  EXPECT_EQ(driver.Boxes()[1].flags, ui::kBoxOk | ui::kBoxIconWarning);
  ASSERT_EQ(ui::ListCount(log, kList), 3);
  EXPECT_EQ(ui::ListItemText(log, kList, 0), "Table EVT missing");
  EXPECT_EQ(ui::ListItemText(log, kList, 2), "Judge 3 late");
  EXPECT_EQ(ui::ListCurSel(log, kList), 2);  // the newest line shows
  EXPECT_NE(FileText().find("file only"), std::string::npos);
}

// A worker's box waits for the operator while a modal dialog runs, and its
// line reaches the window in order.
TEST_F(LogUi, WorkerLogsWhileModalDialogRuns) {
  driver.ExpectBox("RpcServ: lost", ui::kIdOk, "ERROR");
  std::atomic<bool> done{false};
  std::thread worker;
  driver.OnDialog("ABOUT", [&](ui::Window* about) {
    // The worker starts inside the dialog callback so that its messages arrive while the modal
    // loop is running.
    worker = std::thread([&] {
      LogMessage(0, 2, LOG_NOTICE, 0, "RpcServ: first");
      LogMessage(0, 2, LOG_ERROR, 0, "RpcServ: lost %s", "link");
      done = true;
    });
    PumpUntil(done);
    // Clicked only once the worker is done, so its box must have been answered with the dialog
    // still open.
    driver.Click(about, ui::kIdOk);
  });
  ui::RunModalDialog("ABOUT", main,
                     [](ui::Window* d, unsigned msg, uintptr_t wp, intptr_t) -> intptr_t {
                       if (msg == ui::kMsgCommand &&
                           (ui::CommandId(wp) == ui::kIdOk || ui::CommandId(wp) == ui::kIdCancel)) {
                         ui::EndDialog(d, ui::kIdOk);
                         return 1;
                       }
                       return 0;
                     });
  worker.join();
  driver.Pump();
  ASSERT_EQ(driver.Boxes().size(), 1u);
  EXPECT_TRUE(driver.Boxes()[0].onUiThread);
  ui::Window* log = LogWindow();
  ASSERT_EQ(ui::ListCount(log, kList), 2);
  EXPECT_EQ(ui::ListItemText(log, kList, 0), "RpcServ: first");
  EXPECT_EQ(ui::ListItemText(log, kList, 1), "RpcServ: lost link");
}

TEST_F(LogUi, ChannelNotificationsReachTheHandlerOnTheUiThread) {
  struct FakeChannel {
    int received = 0;
  } channel;
  std::atomic<bool> onUi{false};
  SetCommNotifyHandler([&](ui::Window* w, uintptr_t wParam, intptr_t lParam) {
    EXPECT_EQ(w, LogWindow());
    EXPECT_EQ(wParam, 7u);
    reinterpret_cast<FakeChannel*>(lParam)->received++;
    onUi = ui::IsUiThread();
  });
  std::thread worker([&] {
    // Carries the address of a local, so the message has to be handled before the test returns;
    // the join followed by Pump sees to that.
    ui::PostMessage(LogWindow(), ui::kMsgCommNotify, 7, reinterpret_cast<intptr_t>(&channel));
  });
  worker.join();
  driver.Pump();
  EXPECT_EQ(channel.received, 1);
  EXPECT_TRUE(onUi);
  // The handler captures locals by reference and must not stay installed after they are gone.
  SetCommNotifyHandler(nullptr);
}

// Screenshots with the pinned font (kept out of the repository).
TEST_F(LogUi, ScreenshotsOfMainWindowAndLogWindow) {
  // Notices raise no box, so none is announced to the driver. The first line names CalcBackup2 and
  // port 5001, the last CalcBackup1 and port 5012.
  for (int i = 1; i <= 12; ++i)
    LogMessage(0, 1, LOG_NOTICE, 0,
               "CalcBackup%d: connected to 192.168.1.%d port %d, waiting for the "
               "peer's first record",
               i % 2 + 1, 20 + i, 5000 + i);
  driver.Pump();
  std::string dir = support::BuildPath();
  EXPECT_TRUE(driver.Screenshot(main, dir + "/main_window.png"));
  EXPECT_TRUE(driver.Screenshot(LogWindow(), dir + "/logging_dlg.png"));
}

}  // namespace
}  // namespace skx
