// ui-tool end to end: the scenario scripts of tests/scenarios each run the
// whole program on a new data folder, and the tool's own scripts show how a
// script fails.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/paths.h"
#include "scenario_names.h"
#include "support/build_folders.h"
#include "support/data_folder_tool.h"
#include "support/file_bytes.h"
#include "support/process_watch.h"
#include "support/program_run.h"
#include "support/run_command.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using skx::support::ShellPath;
using skx::support::ShellQuoted;

// The tool's own scripts, which show how a script fails.
std::string Script(const std::string& name) {
  return skx::support::SourcePath("tests/tools/ui-tool/scripts/" + name);
}

// The program would raise its priority (ui-tool runs it on every processor).
const std::string kSwitches = " --switch /datadir:data --switch '/priority 4'";

struct ToolRun {
  int status = -1;
  std::string out, err;
};

class UiTool : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(skx::support::RunDataFolderTool(folder_.path(), "create data").status, 0);
  }

  // Runs ui-tool on the script in the working folder.
  ToolRun Tool(const std::string& script, const std::string& options = "") {
    return ToolWithOwnSwitches(script, kSwitches + " " + options);
  }

  // The same with only the options given (no switches unless they hold some).
  ToolRun ToolWithOwnSwitches(const std::string& script, const std::string& options) {
    const std::string err = folder_.File("tool.err");
    const skx::support::CommandOutput run = skx::support::RunCommand(
        ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " + ShellPath(folder_.path()) +
        " " + options + " " + ShellPath(script) + " 2>" + ShellPath(err));
    return {run.status, run.out, skx::support::ReadFileBytes(err)};
  }

  ToolRun ToolText(const std::string& text, const std::string& options = "") {
    folder_.Write("inline.script", text);
    return Tool(folder_.File("inline.script"), options);
  }

  std::string Path(const std::string& name) const { return folder_.File(name); }
  // Its spelling for the file system.
  std::string Native(const std::string& name) const { return folder_.Native(name); }

  void LoadFixture(std::string name) {
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
    EXPECT_EQ(skx::support::LoadTableFiles(folder_.path(),
                                           skx::support::FixturePath("scenarios/" + name)),
              std::vector<std::string>{});
  }

  skx::support::TempFolder folder_;
};

class Scenario : public UiTool, public ::testing::WithParamInterface<std::string> {};

TEST_P(Scenario, Passes) {
  const std::string base = skx::support::SourcePath("tests/scenarios/" + GetParam());
  const std::string native = skx::os::NativePath(base);
  // A scenario may bring the working folder's INI file along.
  if (fs::exists(native + ".ini")) fs::copy_file(native + ".ini", Native("QEVSkorix.INI"));
  // A NAME.data file names the fixture of tests/fixtures/scenarios whose tables
  // are loaded into the new data folder.
  if (fs::exists(native + ".data")) LoadFixture(skx::support::ReadFileBytes(base + ".data"));
  // The files of a NAME.files folder are put into the working folder.
  if (fs::is_directory(native + ".files")) {
    for (const fs::directory_entry& file : fs::directory_iterator(native + ".files"))
      fs::copy_file(file.path(), folder_.Native() / file.path().filename());
  }
  // A NAME.options file holds further options of ui-tool (--fake-clock).
  std::string options;
  if (fs::exists(native + ".options")) options = skx::support::ReadFileBytes(base + ".options");
  std::replace(options.begin(), options.end(), '\n', ' ');
  const ToolRun run = Tool(base + ".script", options);
  EXPECT_EQ(run.status, 0) << run.err;
}

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  for (const char* const* name = kScenarioNames; *name; ++name) names.emplace_back(*name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Scripts, Scenario, ::testing::ValuesIn(ScenarioNames()),
                         [](const auto& info) { return info.param; });

struct Failing {
  const char* script;
  int status;
  std::vector<std::string> messageParts;
};

TEST_F(UiTool, FailingScriptsSayWhereAndWhy) {
  const Failing cases[] = {
      {"unanswered_box",
       1,
       {"line 3: menu 40205",
        "no line answers the message box \"Delete seasons best\": "
        "\" Are You sure?\""}},
      {"wrong_expectation",
       1,
       {"line 4: expect-text 2914 \"9.9.9\"", "expected \"9.9.9\", found \"1.0.0\""}},
      {"malformed_line", 2, {"line 3: unknown command \"klick\""}},
      {"answer_without_box", 1, {"line 4", "nothing asked for this answer within 5000 ms"}},
      {"dialog_left_open", 1, {"line 4", "the script ended with dialog ABOUT still open"}},
  };
  for (const Failing& c : cases) {
    SCOPED_TRACE(c.script);
    const ToolRun run = Tool(Script(std::string(c.script) + ".script"));
    EXPECT_EQ(run.status, c.status) << run.err;
    for (const std::string& part : c.messageParts)
      EXPECT_NE(run.err.find(part), std::string::npos) << "missing \"" << part << "\" in\n"
                                                       << run.err;
  }
}

// 1st Score asks its question from a timer a moment after the press: the
// answer on the very next line waits for it while the program runs.
TEST_F(UiTool, AnAnswerWaitsForTheBoxThatATimerOpens) {
  LoadFixture("small-event");
  const ToolRun run = ToolText(
      "menu 40010\n"
      "select 1094 1\n"
      "press OK\n"
      "select 1090 0\n"
      "press OK\n"
      "wait-window RUNEVENT\n"
      "live-elements 3T\n"
      "live-judge 0 \"1\" \"7.50,7.25,7.50\"\n"  // one judge of nine: 1st Score asks
      "press \"1st Score\"\n"
      "box \"Calculate result\" Yes\n"
      "expect-log \"EMarks: 1st Score stored for Stno 1\" 10000\n"
      "press End\n"
      "box \"Close Competition\" Yes\n");
  EXPECT_EQ(run.status, 0) << run.err;
}

// Controls are named by their caption or by the label before them; each
// expect-next-log finds a line after the one the previous found; a text the
// program cannot hold is not looked for as another.
TEST_F(UiTool, ControlsByCaptionOrLabelAndLogLinesInTurn) {
  const std::string start = "box \"List of elements empty!\" OK\nmenu 40001\n";
  const ToolRun named = ToolText(start +
                                 "expect-text \"Program version:\" \"1.0.0\"\n"
                                 "press OK\n"
                                 "expect-next-log \"List of elements empty!\" 100\n"
                                 "expect-log \"List of elements empty!\" 100\n");
  EXPECT_EQ(named.status, 0) << named.err;
  struct Case {
    std::string script;
    std::string says;
  } const cases[] = {
      {start + "press Cancel\n", "line 3: press Cancel"},
      {start + "press OK\nexpect-next-log \"List of elements empty!\" 100\n"
               "expect-next-log \"List of elements empty!\" 100\n",
       "line 5: expect-next-log"},
      // A letter the program's texts lack is never looked for as another.
      {start + "press OK\nexpect-log \"List of elements empty\xEF\xBC\x81\" 100\n",
       "the program's texts cannot hold \"List of elements empty\xEF\xBC\x81\""},
  };
  for (const Case& c : cases) {
    const ToolRun run = ToolText(c.script);
    EXPECT_EQ(run.status, 1) << c.script;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
  }
}

TEST_F(UiTool, ScreenshotsAreWrittenAsPng) {
  const ToolRun run = Tool(Script("screenshots.script"));
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* name : {"main.png", "about.png"}) {
    const std::string png = folder_.Read(name);
    ASSERT_GT(png.size(), 8u) << name;
    EXPECT_EQ(png.substr(1, 3), "PNG") << name;
  }
}

TEST_F(UiTool, PrintWritesTabSeparatedValues) {
  const ToolRun run = ToolText(
      "box \"List of elements empty!\" OK\n"
      "menu 40001\n"
      "print 2914\n"
      "press 1\n"
      "window LOGGING_DLG\n"
      "print 2953 0 0\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "2914\t1.0.0\n2953\t0\t0\tList of elements empty! Please import element XML file.\n");
}

// A folder made with datafolder-tool alone prints as one that scripts/run
// started: ui-tool links the checkout's report definitions into the working
// folder, and keeps a viewer a caller placed there (here the test's stand-in,
// which takes the job and ends).
TEST_F(UiTool, AFolderMadeWithTheToolsFindsItsReports) {
  LoadFixture("small-event");
  fs::create_symlink(skx::os::NativePath(skx::support::ToolPath("test-viewer")), Native("Lomix"));
  fs::create_directory(Native("runtime"));
  fs::permissions(Native("runtime"), fs::perms::owner_all);
  folder_.Write("print.script",
                "menu 60073\n"
                "select-text Segments \"Short Program\"\n"
                "press OK\n"
                "press PDF\n"
                "press OK\n"
                "expect-log \"report ResultForSegment to G\"\n"
                // The viewer has taken its job before the run ends it.
                "expect-file viewer-dump.tsv 60000\n");
  // The job record lies in a runtime folder of this test's own.
  const skx::support::CommandOutput run = skx::support::RunCommand(
      "XDG_RUNTIME_DIR=" + ShellPath(Path("runtime")) + " " +
      ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " + ShellPath(folder_.path()) +
      kSwitches + " " + ShellPath(Path("print.script")) + " 2>&1");
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(fs::read_symlink(Native("Lomix")),
            skx::os::NativePath(skx::support::ToolPath("test-viewer")));
  EXPECT_TRUE(
      fs::equivalent(Native("reports"), skx::os::NativePath(skx::support::SourcePath("reports"))));
  EXPECT_NE(folder_.Read("viewer-dump.tsv").find(Path("reports/RpXiEn/ResultForSegment.RPT")),
            std::string::npos);
}

// ui-tool is a start of the program: on a data folder that is not there or
// holds no tables yet, the first start builds them and the start again plays
// a new user's road from nothing to its end. Only a working folder that is
// not there is refused, and nothing is made.
TEST_F(UiTool, AFirstStartBuildsTheTablesAndPlaysTheScript) {
  const std::string script = skx::support::SourcePath("tests/scenarios/events_new.script");
  for (const bool dataFolderThere : {false, true}) {
    SCOPED_TRACE(dataFolderThere);
    fs::remove_all(Native("data"));
    if (dataFolderThere) fs::create_directory(Native("data"));
    const ToolRun run = Tool(script);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(fs::exists(Native("data/EVT.dbf")));
  }
  const std::string missing = Path("missing");
  const skx::support::CommandOutput refused =
      skx::support::RunCommand(ShellPath(skx::support::ToolPath("ui-tool")) + " --workdir " +
                               ShellPath(missing) + " " + ShellPath(script) + " 2>&1");
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.out, "ui-tool: no working folder at " + Native("missing") +
                             ": give one that is there with --workdir\n");
  EXPECT_FALSE(fs::exists(Native("missing")));
}

// --set reaches the program through a copy of the INI file; the working
// folder's own file stays as it was.
TEST_F(UiTool, SettingsGoToACopyOfTheIniFile) {
  folder_.Write("QEVSkorix.INI", "[General]\nODF=0\n");
  const ToolRun run = ToolText(
      "box \"List of elements empty!\" OK\n"
      "expect-log \"ui-tool-ini-\" 0\n",
      "--set General.ODF=1");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(folder_.Read("QEVSkorix.INI"), "[General]\nODF=0\n");
}

// Runs side by side must not crowd the first processor: the program runs on
// every processor unless a switch or --program-affinity keeps it to its own.
TEST_F(UiTool, TheProgramRunsOnEveryProcessorUnlessTheRunSaysOtherwise) {
  const struct {
    const char* options;
    const char* summary;
  } cases[] = {
      {"", "affinity mask (-1,"},
      {"--switch /datadir:data --switch '/priority 4'", "affinity mask (-1,"},
      {"--switch /datadir:data --switch '/affinity 3'", "affinity mask (3,"},
      {"--program-affinity", "affinity mask (1,"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    folder_.Write("affinity.script", std::string("box \"List of elements empty!\" OK\n") +
                                         "expect-log \"" + c.summary + "\" 0\n");
    const ToolRun run = ToolWithOwnSwitches(Path("affinity.script"), c.options);
    EXPECT_EQ(run.status, 0) << run.err;
  }
}

// However the tool ends, the program it started ends with it: killed, as a
// test runner's time-out ends it, or asked to end, when the tool ends the
// program before itself.
TEST_F(UiTool, TheProgramEndsWithTheToolHoweverTheToolEnds) {
  folder_.Write("running.script",
                "box \"List of elements empty!\" OK\nscreenshot up.png\nwait 600000\n");
  for (const int signal : {SIGKILL, SIGTERM}) {
    SCOPED_TRACE(signal);
    fs::remove(Native("up.png"));
    const pid_t tool = skx::support::StartProcessGroup(
        "exec " + ShellPath(skx::support::ToolPath("ui-tool")) + " --timeout 900 --workdir " +
        ShellPath(folder_.path()) + kSwitches + " " + ShellPath(Path("running.script")) + " >" +
        ShellPath(Path("run.out")) + " 2>&1");
    ASSERT_GT(tool, 0);
    EXPECT_TRUE(skx::support::WaitUntil([&] { return fs::exists(Native("up.png")); }, 300))
        << folder_.Read("run.out");
    const std::vector<skx::support::ProcessMark> program = skx::support::ChildrenOf(tool);
    EXPECT_EQ(program.size(), 1u);
    kill(tool, signal);
    int status = 0;
    ASSERT_EQ(waitpid(tool, &status, 0), tool);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    if (signal == SIGTERM) {
      for (const skx::support::ProcessMark& process : program)
        EXPECT_FALSE(skx::support::StillRuns(process)) << "the tool ended before its program";
    }
    EXPECT_TRUE(skx::support::WaitUntil(
        [&] { return skx::support::ProcessGroupMembers(tool).empty(); }, 60));
    skx::support::KillProcessGroup(tool);  // what the run left behind
  }
}

// What a script types reaches the window as a keyboard gives it, a letter the
// program's texts lack too: the window shows the name as typed, and the
// program takes it as typed, so the file name "p\u0142.TXT" is refused,
// never read as the other file "pl.TXT". An expectation compares the text
// as the window shows it, so "pl.TXT" is not what it shows.
TEST_F(UiTool, TypedTextReachesTheWindowAsWritten) {
  LoadFixture("small-event");
  folder_.Write("pl.TXT",
                "AUT-1|CMP|HUBER||M||Max|M.|Huber|HUBER|20010203|AUT|SCAUT|Austria Skating "
                "Club|AUT|||||||||A|Senior Men\r\n");
  const std::string choose =
      "command 40084\n"
      "press 1\n"  // the event, as proposed
      "replace 2202 \"p\"\n"
      "keys \"\xC5\x82.TXT\"\n";
  const ToolRun run = ToolText(choose +
                               "print 2202\n"
                               "expect-text 2202 \"p\xC5\x82.TXT\"\n"
                               "press 1\n"
                               "box \"p<U+0142>.TXT\" OK\n"
                               "press 2\n"
                               "expect-no-row PCT PCT_ID=29\n");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "2202\tp\xC5\x82.TXT\n");
  const ToolRun other = ToolText(choose + "expect-text 2202 \"pl.TXT\"\npress 2\n");
  EXPECT_EQ(other.status, 1) << other.err;
  EXPECT_NE(other.err.find("expected \"pl.TXT\", found \"p\xC5\x82.TXT\""), std::string::npos)
      << other.err;
}

// A chooser's answer naming a file the program cannot hold is refused as the
// system's chooser refuses it, in a box naming it, and the chooser asks again.
TEST_F(UiTool, AChooserAnswerTheProgramCannotHoldIsRefused) {
  const ToolRun run = ToolText(
      "box \"List of elements empty!\" OK\n"
      "command 40311\n"
      "file \"d\xC5\x82/x.X01\"\n"
      "box \"d<U+0142>\" OK\n"
      "file cancel\n");
  EXPECT_EQ(run.status, 0) << run.err;
}

// 200 lines that only click and read run through; what they cost beside
// the start-up is printed for the figures.
TEST_F(UiTool, TwoHundredLinesRun) {
  std::string lines = "box \"List of elements empty!\" OK\n";
  for (int i = 0; i < 40; ++i)
    lines +=
        "menu 40001\nexpect-text 2914 \"1.0.0\"\nexpect-text 2915 \"1.11.49\"\npress 1\n"
        "expect-menu 40001 enabled\n";
  // The first start on the new folder builds the tables; the runs timed
  // here start normally.
  ASSERT_EQ(ToolText("box \"List of elements empty!\" OK\n").status, 0);
  const auto t0 = std::chrono::steady_clock::now();
  ASSERT_EQ(ToolText("box \"List of elements empty!\" OK\n").status, 0);
  const auto t1 = std::chrono::steady_clock::now();
  const ToolRun run = ToolText(lines);
  const auto t2 = std::chrono::steady_clock::now();
  ASSERT_EQ(run.status, 0) << run.err;
  std::printf("start-up and shutdown %lld ms; with 200 lines %lld ms\n",
              static_cast<long long>(
                  std::chrono::duration_cast<std::chrono::milliseconds>(t1 - t0).count()),
              static_cast<long long>(
                  std::chrono::duration_cast<std::chrono::milliseconds>(t2 - t1).count()));
}

}  // namespace
