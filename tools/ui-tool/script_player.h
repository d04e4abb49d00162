// Plays a parsed script against the running program on the user-interface
// thread. Lines run in order; what a line opens is handled by the lines
// after it: a modal dialog runs the following lines inside its own loop until
// one of them ends it, and a message box, chooser or context menu takes the
// next line as its answer (the program runs on while that line waits for
// what it answers). The first failure stops the script: open modal
// dialogs are cancelled, later boxes get their default button, and the
// program is closed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/harness.h"
#include "log_lines.h"
#include "platform/os/clock.h"
#include "platform/uidrive/user_actions.h"
#include "script.h"

namespace skx::ui {
struct BoxRequest;
struct FileRequest;
struct FolderRequest;
struct PrintChoice;
}  // namespace skx::ui

namespace ui_tool {

// Exit codes of the tool.
inline constexpr int kExitPassed = skx::harness::EXIT_DONE;
inline constexpr int kExitFailed = skx::harness::EXIT_DIFFERENCE;
inline constexpr int kExitError = skx::harness::EXIT_USAGE;

struct PlayerOptions {
  bool fakeClock = false;  // wait moves the fake clock instead of real time
};

class ScriptPlayer {
 public:
  ScriptPlayer(std::vector<ScriptLine> lines, PlayerOptions options, LogLines log);
  ~ScriptPlayer();
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  // Takes over message boxes, choosers, context menus and opened dialogs
  // from now on (start-up included); the destructor gives them back.
  void Install();

  // Plays the lines from the current one while the main window lives, then
  // closes the main window. Called once the program's message loop runs.
  void PlayInLoop();
  bool PlayedInLoop() const { return playedInLoop_; }
  bool Failed() const { return stopped_; }

  // The exit code once the program has ended: a line the program did not
  // get to counts as a failure.
  int Finish();

 private:
  struct Target {
    skx::ui::Window* window = nullptr;
    uint64_t serial = 0;
  };

  template <typename Condition>
  void RunLines(Condition goOn);
  // Lets the program run until something asks for the answer on this line,
  // which is still the next line, or fails it after a while.
  template <typename Condition>
  void AwaitQuestion(const ScriptLine& line, Condition goOn);
  void Execute(const ScriptLine& line);
  // The control the line's first argument names (an id, caption or label);
  // -1, with the line failed, when none is.
  int TargetControl(const ScriptLine& line, skx::ui::Window* target);
  void ExecuteAction(const ScriptLine& line, skx::ui::Window* target);
  void ExecuteCheck(const ScriptLine& line, skx::ui::Window* target);
  void ExecuteOther(const ScriptLine& line);

  // The next line when it is that kind of answer (it is then used up).
  const ScriptLine* TakeAnswer(Op op);
  int AnswerBox(const skx::ui::BoxRequest& box);
  bool AnswerFile(const skx::ui::FileRequest& request, std::string* path);
  bool AnswerFolder(const skx::ui::FolderRequest& request, std::string* path);
  // The next file or folder line: true with *path for a path (one relative
  // to the working folder taken there), false for "cancel". A name the
  // program cannot hold is refused in a box naming it, as the system's
  // chooser refuses it, and the line after that box's answer answers the
  // chooser again.
  bool AnswerChooser(Op op, skx::ui::Window* owner, const std::string& title, std::string* path);
  bool AnswerPrinter(skx::ui::PrintChoice* choice);
  int AnswerPopup();
  void DialogOpened(skx::ui::Window* dialog);

  skx::ui::Window* Resolve(const std::string& name, const ScriptLine& line);
  skx::ui::Window* CurrentTarget(const ScriptLine& line);
  // *text: a script's text (UTF-8) that the line looks for among the
  // program's own texts, as the program holds it. False, with the line
  // failed, for one holding a letter those texts lack: it would be looked
  // for as another text ("p\u0142" as "pl").
  bool Held(const ScriptLine& line, const std::string& utf8, std::string* text);
  void Expect(const ScriptLine& line, bool holds, const std::string& expected,
              const std::string& found);
  void Fail(const ScriptLine* line, const std::string& message);
  void Pump(int milliseconds);
  void CloseProgram();

  std::unique_ptr<skx::os::ClockSource> timeOfDay_;  // with the fake clock
  std::vector<ScriptLine> lines_;
  PlayerOptions options_;
  LogLines log_;
  skx::ui::drive::UserActions actions_;
  size_t next_ = 0;  // the next line to run
  const ScriptLine* running_ = nullptr;
  Target target_;
  std::vector<Target> modals_;  // open modal dialogs, innermost last
  bool installed_ = false;
  int beeps_ = 0;              // warning beeps since the last expect-beeps
  std::string chooserFolder_;  // the folder the last chooser opened at (program text)
  bool playedInLoop_ = false;
  bool stopped_ = false;
  int exitCode_ = kExitPassed;
};

}  // namespace ui_tool
