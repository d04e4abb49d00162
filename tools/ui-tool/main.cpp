// ui-tool: runs the whole results program offscreen in child processes and
// plays a script against it, so that a scenario is a small text file.
//
//   ui-tool [--workdir DIR] [--set Section.Key=Value ...] [--switch /Name ...]
//           [--fake-clock] [--timeout SECONDS] [--screen WxH[,V]] [--draw-seed N] [--dpi N]
//           [--program-affinity]
//           SCRIPT|-
//
// Exit codes: 0 every line passed, 1 the first failed expectation, 2 a
// script or usage error, no working folder, a start-up that ended early, or
// the time-out.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>

#include "common/harness.h"
#include "core/util/draw_random.h"
#include "help_text.h"
#include "log_lines.h"
#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/os/process.h"
#include "platform/ui/app.h"
#include "platform/ui/dialog.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"
#include "program/startup/command_line.h"
#include "program/startup/main_window.h"
#include "program/startup/run_application.h"
#include "script.h"
#include "script_player.h"
#include "tool_options.h"
#include "working_folder.h"

namespace {

using namespace ui_tool;
namespace ui = skx::ui;

constexpr int kDefaultTimeoutSeconds = 120;
constexpr int kLoopPollMs = 2;
constexpr int kLoopTimer = 1;
constexpr int kChildPollMs = 5;
// How long a program asked to end may take before it is killed.
constexpr int kStopGraceSeconds = 10;

// error: program text, as the names in it.
int Usage(const std::string& error) {
  std::fprintf(stderr, "ui-tool: %s\n%s", skx::os::Cp1252ToUtf8(error).c_str(), kUsage);
  return kExitError;
}

// name: program text, as the arguments are.
bool ReadScript(const std::string& name, std::string* text) {
  if (name == "-") {
    text->assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    return true;
  }
  std::ifstream in(skx::os::NativePath(name), std::ios::binary);
  if (!in) return false;
  text->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The exit code of a start that ended with 1 before the main window was up:
// the program built or upgraded the tables and wants to be started again.
constexpr int kStartAgain = 3;

// SIGTERM or SIGINT that asked the tool to end; the child is stopped first.
volatile sig_atomic_t stopSignal = 0;

void NoteStop(int signal) { stopSignal = signal; }

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = NoteStop;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

// Ends the child as the tool was asked to end, at last by force, and waits
// for it, so that nothing of the run holds a port once the tool has gone.
void StopChild(pid_t pid) {
  kill(pid, SIGTERM);
  const auto forced = std::chrono::steady_clock::now() + std::chrono::seconds(kStopGraceSeconds);
  while (waitpid(pid, nullptr, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() >= forced) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kChildPollMs));
  }
}

// Runs attempt in a child process and returns its exit code; after the
// time-out the child is killed and the result is 2, so that a dialog nobody
// ends or a peer that never answers cannot hang a test. The child ends with
// the tool however the tool ends.
int InChild(const std::function<int()>& attempt, std::chrono::steady_clock::time_point deadline,
            int timeoutSeconds) {
  std::fflush(nullptr);
  sigset_t stops, before;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  // The child takes the default handling of both before it can receive them.
  sigprocmask(SIG_BLOCK, &stops, &before);
  const pid_t pid = skx::os::ForkEndingWithUs();
  if (pid == 0) {
    signal(SIGTERM, SIG_DFL);
    signal(SIGINT, SIG_DFL);
    sigprocmask(SIG_SETMASK, &before, nullptr);
    const int code = attempt();
    std::fflush(nullptr);
    _exit(code);
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (pid < 0) return kExitError;
  int status = 0;
  for (;;) {
    if (stopSignal != 0) {
      StopChild(pid);
      return kExitError;
    }
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0) return kExitError;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      std::fprintf(stderr, "ui-tool: time-out after %d seconds\n", timeoutSeconds);
      return kExitError;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(kChildPollMs));
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  std::fprintf(stderr, "ui-tool: the program died of signal %d\n", WTERMSIG(status));
  return kExitError;
}

// Starts the script once the program's message loop runs: a timer of a
// window of the tool's own looks for it from the first pass of any loop.
intptr_t LoopStartProc(ui::Window* window, unsigned message, uintptr_t wParam, intptr_t lParam) {
  if (message == ui::kMsgTimer && skx::MessageLoopRunning() && skx::MainWindow) {
    ui::KillTimer(window, kLoopTimer);
    auto* player = reinterpret_cast<ScriptPlayer*>(ui::GetProp(window, "player"));
    player->PlayInLoop();
    return 0;
  }
  return ui::DefaultWindowProc(window, message, wParam, lParam);
}

// One start of the program with the script; kStartAgain when it ended with 1
// before its main window was up and may start again.
int Play(const Options& options, const std::vector<ScriptLine>& lines,
         const std::string& commandLine, const std::string& work, bool last) {
  if (options.dpi > 0) ui::SetScreenDpi(options.dpi);
  ui::StartUiDefault();
  if (options.screenWidth > 0)
    ui::SetScreenOverride(options.screenWidth, options.screenHeight,
                          {0, 0, options.desktopWidth, options.screenHeight});
  if (options.drawSeed >= 0)
    (void)skx::SetDrawSource(skx::SeededDrawSource(static_cast<uint64_t>(options.drawSeed)));
  PlayerOptions playerOptions;
  playerOptions.fakeClock = options.fakeClock;
  ScriptPlayer player(lines, playerOptions, LogLines(skx::os::JoinPath(work, "Logs")));
  player.Install();
  ui::Window* starter = ui::CreateMessageWindow(LoopStartProc);
  ui::SetProp(starter, "player", reinterpret_cast<intptr_t>(&player));
  ui::SetTimer(starter, kLoopTimer, kLoopPollMs);
  skx::ProgramOptions program = skx::ParseCommandLine(commandLine);
  program.iniFile = options.iniFile;
  const int code = skx::RunApplication(program, true);
  ui::DestroyWindow(starter);
  if (!player.PlayedInLoop() && !player.Failed()) {
    if (code == 1 && !last) return kStartAgain;
    std::fprintf(stderr, "ui-tool: the program ended during start-up with %d\n", code);
  }
  return player.Finish();
}

int Run(const Options& options) {
  std::string text;
  if (!ReadScript(options.script, &text)) return Usage("cannot read the script " + options.script);
  std::vector<ScriptLine> lines;
  std::string error;
  if (!ParseScript(text, &lines, &error)) {
    std::fprintf(stderr, "ui-tool: %s: %s\n", skx::os::Cp1252ToUtf8(options.script).c_str(),
                 error.c_str());
    return kExitError;
  }
  // A first start on a data folder that is empty or not there builds its
  // tables, as the program's first start does (and the start again below
  // plays the script); only the working folder must be there.
  if (!options.workdir.empty() && chdir(skx::os::NativePath(options.workdir).c_str()) != 0) {
    std::fprintf(stderr,
                 "ui-tool: no working folder at %s: give one that is there with --workdir\n",
                 skx::os::Cp1252ToUtf8(options.workdir).c_str());
    return kExitError;
  }
  const std::string& commandLine = options.commandLine;
  const std::string work = skx::os::CurrentFolder();
  LinkViewerAndReports(work);
  const int seconds = options.timeoutSeconds > 0 ? options.timeoutSeconds : kDefaultTimeoutSeconds;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  // Start-up keeps its state for the whole process, so each start runs in a
  // child of its own; a first start that only builds the tables is followed
  // by the start that plays the script from its first line again.
  CatchStopSignals();
  for (int attempt = 0;; ++attempt) {
    const bool last = attempt > 0;
    const int code =
        InChild([&] { return Play(options, lines, commandLine, work, last); }, deadline, seconds);
    if (code != kStartAgain || last || stopSignal != 0) return code;
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  skx::harness::Harness harness("ui-tool", kUsage);
  if (!ParseOptions(argc, argv, &harness, &options, &error)) return Usage(error);
  // The program runs offscreen whatever display the caller has.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  if (options.help) {
    std::fputs(kUsage, stdout);
    std::fputs(kHelp, stdout);
    std::fputs(CommandReference().c_str(), stdout);
    std::fputs(kExample, stdout);
    return kExitPassed;
  }
  const int code = Run(options);
  std::fflush(nullptr);
  // Asked to end: the program has ended, and the tool ends as asked.
  if (stopSignal != 0) {
    signal(stopSignal, SIG_DFL);
    raise(stopSignal);
  }
  return code;
}
