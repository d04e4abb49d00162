// The program's start on a working folder of its own, from the command line
// to the end of the shutdown. Start-up keeps its state for the whole process,
// as the program does, so every start runs in a child process of its own and
// gives back the program's exit code.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "core/channels/conn_status_window.h"
#include "core/logui/log_ui.h"
#include "core/settings/settings.h"
#include "core/store/accessors.h"
#include "core/store/current_cfg.h"
#include "core/store/database_open.h"
#include "core/store/records.h"
#include "core/util/text_copy.h"
#include "outputs/report_tables/anonymous_seat_order.h"
#include "platform/os/paths.h"
#include "platform/ui/list_items.h"
#include "platform/ui/menu.h"
#include "platform/ui/messages.h"
#include "platform/ui/messaging.h"
#include "platform/ui/window.h"
#include "platform/uitest/driver.h"
#include "program/startup/command_line.h"
#include "program/startup/main_window.h"
#include "program/startup/menu_command_ids.h"
#include "program/startup/run_application.h"
#include "scoring/judges/report_services.h"
#include "support/build_folders.h"
#include "support/file_bytes.h"
#include "support/temp_folder.h"

namespace skx {
namespace {

namespace fs = std::filesystem;
using ui::testing::UiDriver;

constexpr int kLogList = 2953;
// Every processor and the normal priority: tests run side by side.
const std::string kQuiet = std::string(" ") + kEveryProcessorAffinity + " /priority 4";

// The exit code of body run in a child; 99 when a check failed there.
int InChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int code = body();
    std::fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 99 : (code & 0xFF));
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class ProgramStart : public ::testing::Test {
 protected:
  // Starts the program in the working folder; script sets up what the
  // operator does (boxes, dialogs) before the start.
  int Start(const std::string& switches, const std::function<void(UiDriver&)>& script = {}) {
    return InChild([&] {
      if (chdir(folder_.Native().c_str()) != 0) return 98;
      UiDriver driver;
      if (script) script(driver);
      return RunApplication(ParseCommandLine(switches + kQuiet), true);
    });
  }

  // The first start builds the tables of an empty data folder.
  void Build() { ASSERT_EQ(Start("/datadir:data"), 1); }

  // While the message loop runs (the status window's opening is handled
  // there), check runs and the main window is closed.
  static void InLoop(UiDriver& driver, std::function<void()> check) {
    driver.OnDialog("CONNSTATUS_DLG", [check](ui::Window*) {
      check();
      ui::PostMessage(MainWindow, ui::kMsgClose, 0, 0);
    });
  }

  // The log window and its list cover the main window's whole client area;
  // that area is returned.
  static ui::Rect ExpectLogFillsMainWindow() {
    const ui::Rect client = ui::GetClientRect(MainWindow);
    ui::Window* log = LogWindow();
    EXPECT_NE(log, nullptr);
    if (log == nullptr) return client;
    const ui::Rect pane = ui::GetWindowRect(log);
    EXPECT_EQ(pane.Width(), client.Width());
    EXPECT_EQ(pane.Height(), client.Height());
    const ui::Rect list = ui::GetWindowRect(ui::GetItem(log, kLogList));
    const ui::Rect logClient = ui::GetClientRect(log);
    EXPECT_EQ(list.Width(), logClient.Width());
    EXPECT_EQ(list.Height(), logClient.Height());
    return client;
  }

  static void ExpectEmptyElementList(UiDriver& driver) {
    driver.ExpectBox("List of elements empty!", ui::kIdOk, "ERROR");
  }

  std::string Log() {
    std::string text;
    if (!fs::exists(Native("Logs"))) return text;
    for (const auto& entry : fs::directory_iterator(Native("Logs"))) {
      if (entry.path().filename().string().rfind("QEVSkorix_", 0) != 0) continue;
      std::ifstream in(entry.path());
      std::stringstream buffer;
      buffer << in.rdbuf();
      text += buffer.str();
    }
    return text;
  }

  // Each line part appears in the log after the one before it.
  void ExpectInOrder(const std::vector<std::string>& parts) {
    const std::string log = Log();
    size_t at = 0;
    for (const std::string& part : parts) {
      size_t found = log.find(part, at);
      ASSERT_NE(found, std::string::npos) << "missing in order: " << part << "\n" << log;
      at = found + part.size();
    }
  }

  std::string Path(const std::string& name) const { return os::JoinPath(folder_.path(), name); }
  std::string Native(const std::string& name) const { return folder_.Native(name); }

  support::TempFolder folder_;
};

TEST_F(ProgramStart, FirstStartBuildsTheTablesAndEndsWithOne) {
  EXPECT_EQ(Start("/datadir:data /BVFactorCombo12",
                  [](UiDriver& driver) {
                    driver.ExpectBox("CALCULATION: BASEVALUE FACTOR COMBO 12", ui::kIdOk,
                                     "Calculation");
                  }),
            1);
  EXPECT_TRUE(os::FindExistingPath(Path("data/cfg.dbf")));
  EXPECT_TRUE(os::FindExistingPath(Path("data/evt.dbf")));
  ExpectInOrder({"affinity mask (-1,", "CommandLine: /datadir:data /BVFactorCombo12",
                 "Ini: " + Path("QEVSkorix.INI"), "Backup: 0",
                 "CALCULATION: BASEVALUE FACTOR COMBO 12",
                 "updates DBFs from DB Version >0< to Version >11149<!",
                 "update DBFs to Version >11149< completed !"});
  EXPECT_EQ(Log().find("CALCULATION: BASEVALUE FACTOR COMBO\n"), std::string::npos);
  EXPECT_EQ(Log().find("Started!"), std::string::npos);
}

TEST_F(ProgramStart, NormalStartRunsTheLoopAndShutsDownInOrder) {
  Build();
  const int code = Start("/datadir:data", [](UiDriver& driver) {
    ExpectEmptyElementList(driver);
    InLoop(driver, [&driver] {
      EXPECT_EQ(ui::GetWindowText(MainWindow),
                "QEVSkorix " + std::string(ProductVersionText) + " - data - ");
      std::vector<std::string> bar;
      for (int i = 0; i < ui::MenuItemCount(MainMenu); ++i)
        bar.push_back(ui::GetMenuText(MainMenu, i, ui::By::Position));
      EXPECT_EQ(bar, (std::vector<std::string>{"&Basic Data", "&Event Data", "Run &Competition",
                                               "&Output", "&Special", "&Help", "E&xit"}));
      EXPECT_NE(ConnStatusWindow(), nullptr);
      // Start-up wires the outputs' draw of the anonymous judges' order.
      EXPECT_EQ(scoring::CurrentJudgesReportServices().drawAnonymousSeatOrder,
                &outputs::DrawAnonymousSeatOrder);
      // The log window fills the main window's client area at the size
      // start-up gives it (475 x 390) and after every resize.
      const ui::Rect first = ExpectLogFillsMainWindow();
      EXPECT_TRUE(driver.Screenshot(MainWindow, support::BuildPath("qevskorix_main_window.png")));
      ASSERT_TRUE(ui::MoveWindow(MainWindow, 0, 100, 760, 520));
      const ui::Rect wide = ExpectLogFillsMainWindow();
      EXPECT_EQ(wide.Width() - first.Width(), 760 - 475);
      EXPECT_EQ(wide.Height() - first.Height(), 520 - 390);
      ASSERT_TRUE(ui::MoveWindow(MainWindow, 0, 100, 300, 250));
      const ui::Rect narrow = ExpectLogFillsMainWindow();
      EXPECT_EQ(first.Width() - narrow.Width(), 475 - 300);
      EXPECT_EQ(first.Height() - narrow.Height(), 390 - 250);
      EXPECT_TRUE(
          driver.Screenshot(MainWindow, support::BuildPath("qevskorix_main_window_resized.png")));
    });
  });
  EXPECT_EQ(code, 0);
  ExpectInOrder({"affinity mask (-1,", "CommandLine: /datadir:data", "Ini: ", "Backup: 0",
                 "--- QEVSkorix Version >1.0.0< DB Version >1.11.49< DataDir >data< Started!",
                 "List of elements empty!", "IRJudge Map: 1-1 2-2",
                 "Portnumber for Section CalcBackup2 undefined!", "OutputServer: Ended!"});
}

TEST_F(ProgramStart, OldVersionIsUpgradedAndEndsWithOne) {
  Build();
  ASSERT_EQ(InChild([&] {
              CopyText(DataFolder, Path("data").c_str());
              EXPECT_EQ(store::OpenCfgTable(), 0);
              store::CfgRecord cfg{};
              store::CfgAccess(-1, store::ACCESS_READ, &cfg);
              cfg.CFG_DBFVER = 11148;
              store::CfgAccess(-1, store::ACCESS_WRITE, &cfg);
              store::CloseCfgTable();
              return 0;
            }),
            0);
  EXPECT_EQ(Start("/datadir:data"), 1);
  ExpectInOrder({"updates DBFs from DB Version >11148< to Version >11149<!",
                 "update DBFs to Version >11149< completed !"});
  EXPECT_EQ(InChild([&] {
              CopyText(DataFolder, Path("data").c_str());
              EXPECT_EQ(store::OpenCfgTable(), 0);
              store::CfgRecord cfg{};
              store::CfgAccess(-1, store::ACCESS_READ, &cfg);
              store::CloseCfgTable();
              EXPECT_EQ(cfg.CFG_DBFVER, 11149);
              EXPECT_STREQ(cfg.CFG_RULSES, "2021-2022");
              return 0;
            }),
            0);
  // The tables had this version's structure already: no copy was needed.
  EXPECT_FALSE(fs::exists(Native("data/$$update")));
}

// A start keeps nothing of the rebuilds it makes for itself: neither the
// first start nor a normal one leaves an upgrade folder. One that an upgrade
// ended before its time left behind (the copies it kept, a table half built)
// stays as it was.
TEST_F(ProgramStart, StartsLeaveNothingOfTheirRebuilds) {
  const auto normalStart = [&] {
    return Start("/datadir:data", [](UiDriver& driver) {
      ExpectEmptyElementList(driver);
      InLoop(driver, [] {});
    });
  };
  Build();
  ASSERT_FALSE(fs::exists(Native("data/$$update")));
  ASSERT_EQ(normalStart(), 0);
  ASSERT_FALSE(fs::exists(Native("data/$$update")));

  const std::optional<std::string> prf = os::FindExistingPath(Path("data/prf.dbf"));
  ASSERT_TRUE(prf.has_value());
  fs::create_directories(Native("data/$$update/$$build"));
  fs::copy_file(os::NativePath(*prf), Native("data/$$update/PRF.dbf"));
  std::ofstream(Native("data/$$update/$$build/EVT.dbf")) << "half built";
  const auto left = support::FolderContents(Path("data/$$update"));
  ASSERT_EQ(normalStart(), 0);
  EXPECT_EQ(support::FolderContents(Path("data/$$update")), left);
}

TEST_F(ProgramStart, BackupWinsOverStandAlone) {
  Build();
  EXPECT_EQ(Start("/datadir:data /standalone /backup",
                  [](UiDriver& driver) {
                    ExpectEmptyElementList(driver);
                    InLoop(driver, [] {
                      EXPECT_EQ(IsBackupInstance, 1);
                      EXPECT_EQ(IsStandAlone, 0);
                      std::string title = ui::GetWindowText(MainWindow);
                      EXPECT_EQ(title.substr(title.size() - 9), " - Backup");
                    });
                  }),
            0);
  ExpectInOrder({"Ini: " + Path("QEVSkorixBackup.INI"), "Backup: 1"});

  EXPECT_EQ(Start("/datadir:data /standalone",
                  [](UiDriver& driver) {
                    ExpectEmptyElementList(driver);
                    InLoop(driver, [] {
                      EXPECT_EQ(IsStandAlone, 1);
                      std::string title = ui::GetWindowText(MainWindow);
                      EXPECT_EQ(title.substr(title.size() - 13), " - StandAlone");
                    });
                  }),
            0);
}

TEST_F(ProgramStart, WithoutDataDirTheFoldersAreOffered) {
  fs::create_directory(Native("data"));
  fs::create_directory(Native("Reports"));
  EXPECT_EQ(Start("",
                  [](UiDriver& driver) {
                    driver.OnDialog("FILE_DLG", [&driver](ui::Window* dialog) {
                      EXPECT_GE(ui::ListFindText(dialog, 2201, "[data]", true), 0);
                      EXPECT_LT(ui::ListFindText(dialog, 2201, "[Reports]", true), 0);
                      driver.Click(dialog, ui::kIdCancel);
                    });
                  }),
            255);
  // Nothing was touched: no log folder, no table.
  EXPECT_FALSE(fs::exists(Native("Logs")));
  EXPECT_FALSE(os::FindExistingPath(Path("data/cfg.dbf")));

  EXPECT_EQ(Start("",
                  [](UiDriver& driver) {
                    driver.OnDialog("FILE_DLG", [&driver](ui::Window* dialog) {
                      driver.SelectIndex(dialog, 2201,
                                         ui::ListFindText(dialog, 2201, "[data]", true));
                      driver.Click(dialog, ui::kIdOk);
                    });
                  }),
            1);
  EXPECT_TRUE(os::FindExistingPath(Path("data/cfg.dbf")));
}

// A working folder whose path does not fit the program's buffer would be
// cut to another folder's name; the program refuses to start there, as it
// refuses a name it cannot hold.
TEST_F(ProgramStart, TooLongWorkingFolderIsRefused) {
  const std::string deep = Native(std::string(100, 'w'));
  fs::create_directory(deep);
  const int code = InChild([&] {
    if (chdir(deep.c_str()) != 0) return 98;
    UiDriver driver;
    driver.ExpectBox("The path of the working folder is too long (at most 95 letters): ", ui::kIdOk,
                     "ERROR!");
    return RunApplication(ParseCommandLine("/datadir:data" + kQuiet), true);
  });
  EXPECT_EQ(code, 2);
  EXPECT_FALSE(fs::exists(os::JoinPath(deep, "data")));
  EXPECT_FALSE(fs::exists(os::JoinPath(deep, "Logs")));
}

// A working folder or a data folder whose name the program cannot hold
// would be looked for under its nearest letters ("wł" as "wl"); the start is
// refused naming it, and nothing is made. "é" the program holds, and works in.
TEST_F(ProgramStart, NamesTheProgramCannotHoldAreRefused) {
  const std::string unheld = Native("w") + "\xC5\x82";
  fs::create_directory(unheld);
  const int code = InChild([&] {
    if (chdir(unheld.c_str()) != 0) return 98;
    UiDriver driver;
    driver.ExpectBox(
        "The working folder: the name \"" + folder_.path() + "/w<U+0142>\" cannot be used",
        ui::kIdOk, "ERROR!");
    return RunApplication(ParseCommandLine("/datadir:data" + kQuiet), true);
  });
  EXPECT_EQ(code, 2);
  EXPECT_TRUE(fs::is_empty(unheld));
  EXPECT_FALSE(fs::exists(Native("wl")));

  std::string argument = "/datadir:d\xC5\x82";
  char* argv[] = {const_cast<char*>("QEVSkorix"), argument.data(), nullptr};
  const ProgramOptions refused = ReadCommandLine(2, argv);
  EXPECT_EQ(refused.refusal,
            "The command line: the name \"/datadir:d<U+0142>\" cannot be used: file and folder "
            "names hold the letters of Windows-1252 only; rename it or give another");
  EXPECT_EQ(InChild([&] {
              if (chdir(folder_.Native().c_str()) != 0) return 98;
              UiDriver driver;
              driver.ExpectBox(refused.refusal, ui::kIdOk, "ERROR!");
              return RunApplication(refused, true);
            }),
            2);
  EXPECT_FALSE(fs::exists(Native("Logs")));
  EXPECT_FALSE(fs::exists(Native("dl")));

  argument = "/datadir:d\xC3\xA9";
  const ProgramOptions held = ReadCommandLine(2, argv);
  EXPECT_EQ(held.refusal, "");
  EXPECT_EQ(held.dataDir, "d\xE9");
}

// Actualising after the out-of-date question ends through the shutdown, so
// the tables are closed in order and the next start opens them normally.
TEST_F(ProgramStart, ActualizingTheDatabaseEndsThroughTheShutdown) {
  Build();
  EXPECT_EQ(Start("/datadir:data",
                  [](UiDriver& driver) {
                    ExpectEmptyElementList(driver);
                    driver.ExpectBox("Your database is not up to date.", ui::kIdYes,
                                     "Actualize database");
                    ExpectEmptyElementList(driver);  // the tables are opened again
                    driver.OnDialog("CONNSTATUS_DLG", [](ui::Window*) {
                      ui::PostCommand(MainWindow, CMD_DATABASE_OUT_OF_DATE, 0, 0);
                    });
                  }),
            0);
  ExpectInOrder({"Started!", "OutputServer: Ended!"});
  EXPECT_EQ(Start("/datadir:data",
                  [](UiDriver& driver) {
                    ExpectEmptyElementList(driver);
                    InLoop(driver, [] {});
                  }),
            0);
}

}  // namespace
}  // namespace skx
