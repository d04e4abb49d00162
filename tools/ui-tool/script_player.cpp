/*
 * Plays the parsed lines from inside the program's event loop and reports the first that fails.
 * RunLines takes them in order, and Execute sends each to an action, a check or the other
 * commands; waits pump messages meanwhile. When a modal dialog opens, a hook starts a nested
 * RunLines on the same next_ index, so the following lines are played inside it until it closes.
 * Boxes, choosers and context menus also call back and take the answer line standing next. Install
 * has to come before play, or these calls would not arrive here. A failure sets stopped_, and
 * Finish gives the exit code.
 */
#include "script_player.h"

#include "platform/ui/controls.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <thread>

#include "control_names.h"
#include "core/settings/settings.h"
#include "fake_time_of_day.h"
#include "live_marks.h"
#include "platform/os/cp1252.h"
#include "platform/os/paths.h"
#include "platform/ui/app.h"
#include "platform/ui/choosers.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_view.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/messaging.h"
#include "platform/ui/test_hooks.h"
#include "platform/ui/timers.h"
#include "platform/ui/window.h"
#include "program/startup/main_window.h"
#include "response_probe.h"
#include "run/mirror/backup_writer.h"
#include "segment_dialogs.h"
#include "table_rows.h"

namespace ui_tool {
namespace {

namespace ui = skx::ui;
using skx::os::Cp1252ToUtf8;
using skx::os::Utf8ToCp1252;

// Used where a line leaves MS out. The help texts in script.cpp name the same 5000, so the two
// change together.
constexpr int kDefaultWaitMs = 5000;
// How long an answer line waits for what it answers: a box that the line
// before opens a moment later, from a timer, is asked for meanwhile (on the
// fake clock, that time passes on it).
constexpr int kAnswerWaitMs = 5000;
// The pause between two rounds of message handling, and so roughly how late a wait notices that
// its condition has come true.
constexpr int kPollMs = 2;
// How often measure-response posts a probe.
constexpr int kProbeIntervalMs = 10;

// Meant for words of kind i or n; any other word would count as 0.
int Number(const std::string& word) {
  int value = 0;
  (void)ParseInt(word, &value);  // checked when the script was parsed
  return value;
}

// The index counts from the word after the command: with index 1, "expect-file a.txt" waits 5000
// ms and "expect-file a.txt 200" waits 200.
int WaitArgument(const ScriptLine& line, size_t index) {
  return line.args.size() > index ? Number(line.args[index]) : kDefaultWaitMs;
}

// The buttons a box of these flags shows.
bool BoxHasButton(unsigned flags, int button) {
  // The set of buttons is one value inside the flags, not a bit for each button, so it is masked
  // out and compared as a whole; the icon bits drop away.
  switch (flags & ui::kBoxButtonMask) {
    case ui::kBoxOk:
      return button == ui::kIdOk;
    case ui::kBoxOkCancel:
      return button == ui::kIdOk || button == ui::kIdCancel;
    case ui::kBoxAbortRetryIgnore:
      return button == ui::kIdAbort || button == ui::kIdRetry || button == ui::kIdIgnore;
    case ui::kBoxYesNoCancel:
      return button == ui::kIdYes || button == ui::kIdNo || button == ui::kIdCancel;
    case ui::kBoxYesNo:
      return button == ui::kIdYes || button == ui::kIdNo;
    case ui::kBoxRetryCancel:
      return button == ui::kIdRetry || button == ui::kIdCancel;
    default:
      // For an unknown set no button is accepted, so AnswerBox fails the line instead of giving
      // the program an answer its box may not offer.
      return false;
  }
}

// Takes text in CP1252. Text that is already UTF-8 must not pass through here, or its letters
// would be encoded twice.
std::string Quoted(const std::string& programText) {
  return "\"" + Cp1252ToUtf8(programText) + "\"";
}

std::string BoxDescription(const ui::BoxRequest& box) {
  return "message box " + Quoted(box.caption) + ": " + Quoted(box.text);
}

// One UTF-8 character after another, as keys give them.
std::vector<std::string> Characters(const std::string& utf8) {
  std::vector<std::string> characters;
  for (size_t i = 0; i < utf8.size();) {
    size_t length = 1;
    // Bytes of the form 10xxxxxx continue a UTF-8 character. The bytes 61 C3 A9 thus give "a" and
    // then C3 A9 together, so one letter is never typed as two halves.
    while (i + length < utf8.size() &&
           (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
      ++length;
    characters.push_back(utf8.substr(i, length));
    i += length;
  }
  return characters;
}

// Words alike but for the case of their letters.
bool SameWord(const std::string& a, const std::string& b) {
  // Used for colours, so ff00aa agrees with the FF00AA that the check prints.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The serial goes along with the pointer because a window created later may get the address of one
// that is gone.
bool OpenModal(ui::Window* dialog, uint64_t serial) {
  return ui::IsWindowWithSerial(dialog, serial) && ui::IsModal(dialog);
}

}  // namespace

// A fault reported by actions_ is charged to the line running at that moment, as running_ is read
// when the report comes. The callback holds this, so the player has to stay where it was built.
ScriptPlayer::ScriptPlayer(std::vector<ScriptLine> lines, PlayerOptions options, LogLines log)
    : lines_(std::move(lines)),
      options_(options),
      log_(std::move(log)),
      actions_([this](const std::string& fault) { Fail(running_, fault); }) {}

// The hooks and the clock source point into this object, so they are taken back before its members
// go.
ScriptPlayer::~ScriptPlayer() {
  if (timeOfDay_) skx::os::SetClockSource(nullptr);
  // Without Install the hooks are not this player's, and clearing them could take away those of
  // another.
  if (!installed_) return;
  ui::SetBoxAnswerer(nullptr);
  ui::SetChooserService({});
  ui::SetPopupMenuHook(nullptr);
  ui::SetDialogOpenedHook(nullptr);
  ui::SetBeepHook(nullptr);
}

// Each hook captures this and runs in the middle of a call the program makes, whose result is what
// the hook returns. The player therefore has to outlive the program's use of them, up to the
// destructor that clears them.
void ScriptPlayer::Install() {
  installed_ = true;
  ui::SetBoxAnswerer([this](const ui::BoxRequest& box) { return AnswerBox(box); });
  ui::ChooserService service;
  service.file = [this](const ui::FileRequest& r, std::string* path) {
    return AnswerFile(r, path);
  };
  service.folder = [this](const ui::FolderRequest& r, std::string* path) {
    return AnswerFolder(r, path);
  };
  service.printer = [this](ui::Window*, ui::PrintChoice* choice) { return AnswerPrinter(choice); };
  ui::SetChooserService(std::move(service));
  ui::SetPopupMenuHook([this](ui::Menu*, ui::Window*) { return AnswerPopup(); });
  ui::SetDialogOpenedHook([this](ui::Window* dialog) { DialogOpened(dialog); });
  // Counts on until an expect-beeps line compares the number and sets it back to 0.
  ui::SetBeepHook([this] { ++beeps_; });
}

void ScriptPlayer::PlayInLoop() {
  // Lets Finish tell a script that was played from a program that ended before its loop got here.
  playedInLoop_ = true;
  // Switched on before the first line, so that no command runs on real time in a fake clock run.
  if (options_.fakeClock) {
    ui::UseFakeClock(true);
    timeOfDay_ = std::make_unique<FakeTimeOfDay>();
    skx::os::SetClockSource(timeOfDay_.get());
  }
  // Lines address the main window until a window or wait-window line, or a modal dialog, changes
  // the target.
  target_ = {skx::MainWindow, ui::WindowSerial(skx::MainWindow)};
  // The outermost run goes on while the main window exists; a nested run has its own condition,
  // the dialog it was started for.
  RunLines([] { return skx::MainWindow != nullptr; });
  // Reached after a failure as well, so the program ends either way. After a script that passed
  // there is no line left, so a question asked on closing fails the run; a script that expects one
  // uses close and answers it.
  CloseProgram();
}

// Tells three endings apart: the script was never played, it was cut short, or it ran and
// exitCode_ holds its result.
int ScriptPlayer::Finish() {
  if (!stopped_ && !playedInLoop_) {
    std::fputs("ui-tool: the program ended before its main window was up\n", stderr);
    return kExitError;
  }
  // The main window went before the last line was played; the first line left over is named.
  if (!stopped_ && next_ < lines_.size())
    Fail(&lines_[next_], "not reached: the program had ended");
  return exitCode_;
}

template <typename Condition>
void ScriptPlayer::RunLines(Condition goOn) {
  while (!stopped_ && next_ < lines_.size() && goOn()) {
    const ScriptLine& line = lines_[next_];
    // Put back below, so that after a nested run a fault is again charged to the line whose
    // command is still under way.
    const ScriptLine* outer = running_;
    running_ = &line;
    if (IsAnswer(line.op)) {
      AwaitQuestion(line, goOn);
    } else {
      // Moved on before executing, because the command may open a box or dialog that takes the
      // following lines before Execute returns. Afterwards they would find this line still next.
      ++next_;
      Execute(line);
    }
    running_ = outer;
  }
}

template <typename Condition>
void ScriptPlayer::AwaitQuestion(const ScriptLine& line, Condition goOn) {
  // The answer stays the next line, where the box or chooser takes it.
  const size_t at = next_;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWaitMs);
  int64_t fakeWaited = 0;
  while (!stopped_ && next_ == at && goOn()) {
    const bool fake = ui::FakeClockOn();
    // On the fake clock the steps are counted and real time is ignored. Each step is 1 ms there
    // but pumps for at least 2 ms, so waiting in vain takes 5000 steps and at least 10 real
    // seconds.
    const bool over =
        fake ? fakeWaited >= kAnswerWaitMs : std::chrono::steady_clock::now() >= deadline;
    if (over) {
      ++next_;
      Fail(&line, "nothing asked for this answer within " + std::to_string(kAnswerWaitMs) +
                      " ms: the line before opened no such window");
      return;
    }
    if (fake) {
      ui::AdvanceFakeClock(1);
      ++fakeWaited;
    }
    // Timers and messages handled in here open the awaited box, whose hook then takes the line
    // from inside this call.
    Pump(kPollMs);
  }
}

void ScriptPlayer::Execute(const ScriptLine& line) {
  // The commands listed first work without an addressed window or find one themselves. An
  // operation named in neither this switch nor the next goes to ExecuteAction, which ignores those
  // it does not know.
  switch (line.op) {
    case Op::kWindow:
    case Op::kWaitWindow:
    case Op::kExpectLog:
    case Op::kExpectNextLog:
    case Op::kExpectFile:
    case Op::kExpectRow:
    case Op::kExpectNoRow:
    case Op::kWriteRow:
    case Op::kLiveElements:
    case Op::kLiveJudge:
    case Op::kExpectScoreboard:
    case Op::kExpectBackup:
    case Op::kSegmentDialog:
    case Op::kWait:
    case Op::kMeasureResponse:
    case Op::kScreenshot:
    case Op::kKeys:
    case Op::kExpectBeeps:
    case Op::kExpectChooserFolder:
    case Op::kJudgeMarks:
      ExecuteOther(line);
      return;
    default:
      break;
  }
  ui::Window* target = CurrentTarget(line);
  if (!target) return;
  // Handled apart because its first word is a coordinate, which ExecuteCheck would take for a
  // control.
  if (line.op == Op::kExpectPosition) {
    const ui::Rect r = ui::GetWindowRect(target);
    Expect(line, r.left == Number(line.args[0]) && r.top == Number(line.args[1]),
           line.args[0] + " " + line.args[1], std::to_string(r.left) + " " + std::to_string(r.top));
    return;
  }
  switch (line.op) {
    case Op::kExpectText:
    case Op::kExpectEnabled:
    case Op::kExpectVisible:
    case Op::kExpectChecked:
    case Op::kExpectCell:
    case Op::kExpectRows:
    case Op::kExpectMenu:
    case Op::kExpectFocus:
    case Op::kExpectColour:
    case Op::kExpectWhole:
    case Op::kExpectImage:
    case Op::kPrint:
      ExecuteCheck(line, target);
      return;
    default:
      ExecuteAction(line, target);
  }
}

// Gives 0 for a command without arguments, such as close, and a negative number once the failure
// has been reported, so callers simply return. The command numbers of menu, command and
// expect-menu pass through here too.
int ScriptPlayer::TargetControl(const ScriptLine& line, ui::Window* target) {
  if (line.args.empty()) return 0;
  const int id = ControlId(target, Utf8ToCp1252(line.args[0]));
  if (id < 0) Fail(&line, "no control captioned or labelled \"" + line.args[0] + "\"");
  return id;
}

// A call below may open a modal dialog and return only after the lines inside it have been played,
// so next_ and target_ can have changed by then. The references to line and its arguments stay
// valid, as nothing here alters lines_.
void ScriptPlayer::ExecuteAction(const ScriptLine& line, ui::Window* target) {
  const auto& a = line.args;
  const int id = TargetControl(line, target);
  if (id < 0) return;
  switch (line.op) {
    case Op::kClose:
      actions_.Close(target);
      break;
    case Op::kMenu:
      actions_.ChooseMenu(target, id);
      break;
    case Op::kCommand:
      actions_.SendUnlistedCommand(target, id);
      break;
    case Op::kPress:
      actions_.Click(target, id);
      break;
    // Typed as a keyboard gives the letters, also those the program's
    // texts lack: the window takes them as it takes a user's.
    case Op::kType:
      actions_.TypeUtf8(target, id, a[1]);
      break;
    case Op::kReplace:
      actions_.ReplaceUtf8(target, id, a[1]);
      break;
    // SetItemText tells of failure by its result and not through the callback of actions_, so the
    // message is written here.
    case Op::kSetDate:
      if (!ui::SetItemText(target, id, a[1]))
        Fail(&line, "no date picker " + ui::drive::UserActions::Describe(target, id) +
                        " that takes the date \"" + a[1] + "\"");
      break;
    case Op::kKey: {
      int key = 0;
      bool shift = false;
      (void)KeyByName(a[1], &key, &shift);  // checked when the script was parsed
      actions_.Key(target, id, key, shift);
      break;
    }
    case Op::kFocus:
      actions_.Focus(target, id);
      break;
    case Op::kSelect:
      actions_.SelectIndex(target, id, Number(a[1]));
      break;
    case Op::kSelectData:
      actions_.SelectData(target, id, Number(a[1]));
      break;
    case Op::kSelectText: {
      std::string text;
      if (Held(line, a[1], &text)) actions_.SelectText(target, id, text);
      break;
    }
    case Op::kDoubleClick:
      actions_.DoubleClick(target, id, Number(a[1]));
      break;
    case Op::kClickHeader:
      actions_.ClickColumnHeader(target, id, Number(a[1]));
      break;
    case Op::kRightClick:
      actions_.ContextMenu(target, id);
      break;
    case Op::kEditLabel:
      actions_.EditLabel(target, id, Number(a[1]), Utf8ToCp1252(a[2]));
      break;
    default:
      break;
  }
}

void ScriptPlayer::ExecuteCheck(const ScriptLine& line, ui::Window* target) {
  const auto& a = line.args;
  const int id = TargetControl(line, target);
  if (id < 0) return;
  // A menu command is not a child window, so expect-menu skips the test for one and can report
  // "missing" itself.
  const bool exists = line.op == Op::kExpectMenu || ui::GetItem(target, id) != nullptr;
  if (!exists) {
    Fail(&line, "no control " + ui::drive::UserActions::Describe(target, id));
    return;
  }
  switch (line.op) {
    case Op::kExpectText: {
      const std::string found = actions_.ShownText(target, id);
      Expect(line, TextMatches(a[1], found), "\"" + a[1] + "\"", "\"" + found + "\"");
      break;
    }
    case Op::kExpectEnabled: {
      const bool found = actions_.Enabled(target, id);
      Expect(line, found == (a[1] == "yes"), a[1], found ? "yes" : "no");
      break;
    }
    case Op::kExpectVisible: {
      const bool found = actions_.Visible(target, id);
      Expect(line, found == (a[1] == "yes"), a[1], found ? "yes" : "no");
      break;
    }
    case Op::kExpectChecked: {
      const int found = actions_.Checked(target, id);
      Expect(line, found == Number(a[1]), a[1], std::to_string(found));
      break;
    }
    case Op::kExpectCell: {
      // Cells come in CP1252, while the script's words and the messages are UTF-8.
      const std::string found = Cp1252ToUtf8(actions_.Cell(target, id, Number(a[1]), Number(a[2])));
      // Reading the cell may itself have reported a fault; the text is then no finding to compare.
      if (!stopped_)
        Expect(line, TextMatches(a[3], found), "\"" + a[3] + "\"", "\"" + found + "\"");
      break;
    }
    case Op::kExpectRows: {
      const int found = actions_.RowCount(target, id);
      // A negative count marks a control of a kind without rows, unlike 0 for an empty list.
      if (found < 0)
        Fail(&line, ui::drive::UserActions::Describe(target, id) + " has no rows");
      else
        Expect(line, found == Number(a[1]), a[1] + " rows", std::to_string(found) + " rows");
      break;
    }
    case Op::kExpectMenu: {
      const ui::drive::MenuState s = actions_.MenuStateOf(target, id);
      // A command has two properties at once, so the expected word decides which is looked at. For
      // one that is greyed and checked, both "greyed" and "checked" hold, while "enabled" and
      // "unchecked" fail. A command that is not there is "missing" whatever was expected.
      const std::string found = !s.found ? "missing"
                                : a[1] == "checked" || a[1] == "unchecked"
                                    ? (s.checked ? "checked" : "unchecked")
                                : s.usable ? "enabled"
                                           : "greyed";
      Expect(line, found == a[1], "command " + a[0] + " " + a[1], found);
      break;
    }
    case Op::kExpectFocus: {
      ui::Window* focus = ui::GetFocus();
      // Counts the focus only on a direct child of the addressed window. Otherwise -1 stands in,
      // which cannot equal id, as negative ids have returned above.
      const int found = focus && ui::GetParentWindow(focus) == target ? ui::GetItemId(focus) : -1;
      Expect(line, found == id, "the focus on " + a[0],
             found < 0 ? std::string("no control of this window")
                       : "the focus on " + std::to_string(found));
      break;
    }
    case Op::kExpectColour: {
      ui::ColorRequest request;
      request.control = ui::GetItem(target, id);
      request.id = id;
      // Puts to the window the question a control asks before it paints, and reads the colour from
      // the request it filled in. Sending is synchronous, so the request can live on the stack.
      const intptr_t answered =
          ui::SendMessage(target, ui::kMsgCtlColor, static_cast<uintptr_t>(id),
                          reinterpret_cast<intptr_t>(&request));
      // Eight bytes are enough for either outcome: "default" or six hex digits, each with its
      // terminator. The word stays unless the window answered and also set a background.
      char found[8] = "default";
      if (answered && request.setBack)
        std::snprintf(found, sizeof found, "%06X", static_cast<unsigned>(request.back));
      Expect(line, SameWord(a[1], found), a[1], found);
      break;
    }
    case Op::kExpectWhole:
      Expect(line, actions_.ShowsWholeText(target, id), "the whole text",
             Quoted(actions_.Text(target, id)) + " cut");
      break;
    case Op::kExpectImage: {
      ui::Window* view = ui::GetItem(target, id);
      const int found = view ? ui::ListViewItemImage(view, Number(a[1])) : -1;
      Expect(line, found == Number(a[2]), "image " + a[2], "image " + std::to_string(found));
      break;
    }
    case Op::kPrint: {
      std::string text;
      std::string head = a[0];
      if (a.size() == 3) {
        text = Cp1252ToUtf8(actions_.Cell(target, id, Number(a[1]), Number(a[2])));
        head += "\t" + a[1] + "\t" + a[2];
      } else {
        text = actions_.ShownText(target, id);
      }
      // After a fault in reading, nothing is printed, so a script's output holds only values that
      // were found.
      if (!stopped_) std::printf("%s\t%s\n", head.c_str(), text.c_str());
      // Flushed for each line, since stdout is usually buffered when it goes to a file or pipe and
      // a reader would otherwise wait for the values.
      std::fflush(stdout);
      break;
    }
    default:
      break;
  }
}

// These commands run even when the addressed window has closed; only a screenshot that names no
// window asks for it.
void ScriptPlayer::ExecuteOther(const ScriptLine& line) {
  const auto& a = line.args;
  switch (line.op) {
    case Op::kWindow:
      // Resolve has reported a failure already, and the old target then stays.
      if (ui::Window* w = Resolve(a[0], line)) target_ = {w, ui::WindowSerial(w)};
      break;
    case Op::kWaitWindow: {
      const std::string name = Utf8ToCp1252(a[0]);
      const auto deadline =
          std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitArgument(line, 1));
      // Looks before it tests the deadline, so a wait of 0 ms still finds a window that is already
      // open. The deadline is in real time, also on the fake clock.
      for (;;) {
        ui::Window* w = ui::FindDialogByTemplate(name);
        // A dialog that exists but is still hidden counts as not yet open.
        if (w && ui::IsWindowVisible(w)) {
          target_ = {w, ui::WindowSerial(w)};
          break;
        }
        if (stopped_ || std::chrono::steady_clock::now() >= deadline) {
          Fail(&line, "no window " + a[0] + " opened within " +
                          std::to_string(WaitArgument(line, 1)) + " ms");
          break;
        }
        Pump(kPollMs);
      }
      break;
    }
    case Op::kExpectLog:
    case Op::kExpectNextLog: {
      std::string text, progress;
      // Checked before waiting: a text altered by the conversion could not be found as written,
      // and the wait would run out for nothing.
      if (!Held(line, a[0], &text) || (a.size() > 2 && !Held(line, a[2], &progress))) break;
      const bool next = line.op == Op::kExpectNextLog;
      const auto wait = std::chrono::milliseconds(WaitArgument(line, 1));
      // With a progress text, each new line holding it starts the wait again.
      LogLines::Cursor cursor = log_.End();
      auto deadline = std::chrono::steady_clock::now() + wait;
      while (!(next ? log_.TakeNext(text) : log_.Holds(text))) {
        // The cursor starts at the end of the log, so only progress lines written during this wait
        // count. With MS 1000 and such a line every 800 ms the wait goes on, and it ends 1000 ms
        // after the last one was noticed.
        if (!progress.empty() && log_.WrittenSince(&cursor, progress))
          deadline = std::chrono::steady_clock::now() + wait;
        if (stopped_ || std::chrono::steady_clock::now() >= deadline) {
          Fail(&line, "no log line holding \"" + a[0] + "\" within " +
                          std::to_string(WaitArgument(line, 1)) + " ms" +
                          (progress.empty() ? "" : " of the last line holding \"" + a[2] + "\""));
          break;
        }
        Pump(kPollMs);
      }
      break;
    }
    case Op::kExpectFile: {
      // Only the working folder goes through NativePath; the script's own path is used as it was
      // written.
      const std::string path =
          a[0].starts_with('/') ? a[0] : skx::os::NativePath(skx::WorkingFolder) + "/" + a[0];
      const auto deadline =
          std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitArgument(line, 1));
      // With an error code exists() does not throw; a folder that cannot be read then counts as a
      // file not there yet, and the wait goes on.
      std::error_code error;
      while (!std::filesystem::exists(path, error)) {
        if (stopped_ || std::chrono::steady_clock::now() >= deadline) {
          Fail(&line,
               "no file " + path + " within " + std::to_string(WaitArgument(line, 1)) + " ms");
          break;
        }
        Pump(kPollMs);
      }
      break;
    }
    case Op::kExpectRow:
    case Op::kExpectNoRow: {
      std::vector<std::string> words(a.size());
      for (size_t i = 0; i < a.size(); ++i)
        if (!Held(line, a[i], &words[i])) return;
      // The kinds of both commands demand at least two words, so the offset is in range. For
      // expect-no-row nothing follows them and the list is empty.
      const std::vector<std::string> checks(words.begin() + 2, words.end());
      // An empty result means that the row is there and holds the values; otherwise it says what
      // was found instead.
      const std::string found = CheckTableRow(skx::DataFolder, words[0], words[1], checks);
      if (line.op == Op::kExpectRow) {
        if (!found.empty()) Fail(&line, "found " + found);
        break;
      }
      // Here the message that no such row exists is the success, and it is known by its opening
      // words, so these must match what CheckTableRow writes. Other messages, such as one about a
      // table that cannot be read, still fail the line.
      if (found.empty())
        Fail(&line, "found a row with " + a[1]);
      else if (found.rfind("no row with ", 0) != 0)
        Fail(&line, found);
      break;
    }
    case Op::kWriteRow: {
      std::vector<std::string> assignments;
      for (size_t i = 2; i < a.size(); ++i) assignments.push_back(Utf8ToCp1252(a[i]));
      // Like the helpers for live marks and dialogs below, this returns an empty string on success
      // and the reason otherwise.
      const std::string refused =
          WriteTableRow(Utf8ToCp1252(a[0]), Utf8ToCp1252(a[1]), assignments);
      if (!refused.empty()) Fail(&line, refused);
      break;
    }
    case Op::kLiveElements: {
      std::vector<std::string> codes;
      for (const std::string& word : a) codes.push_back(Utf8ToCp1252(word));
      const std::string refused = WriteLiveElements(codes);
      if (!refused.empty()) Fail(&line, refused);
      break;
    }
    case Op::kLiveJudge: {
      const std::string refused = WriteLiveJudge(Number(a[0]), a[1], a[2]);
      if (!refused.empty()) Fail(&line, refused);
      break;
    }
    case Op::kExpectScoreboard: {
      const std::string refused = CheckScoreboard(Utf8ToCp1252(a[0]), a[1]);
      if (!refused.empty()) Fail(&line, refused);
      break;
    }
    case Op::kExpectBackup: {
      const std::string found = Cp1252ToUtf8(skx::run::LastBackupText());
      Expect(line, TextMatches(a[0], found), "\"" + a[0] + "\"", "\"" + found + "\"");
      break;
    }
    case Op::kSegmentDialog: {
      const std::string refused = OpenSegmentDialog(Number(a[0]), a[1]);
      if (!refused.empty()) Fail(&line, refused);
      break;
    }
    case Op::kJudgeMarks: {
      const std::string refused = OpenJudgeMarks(Number(a[0]));
      if (!refused.empty()) Fail(&line, refused);
      break;
    }
    case Op::kKeys:
      for (const std::string& character : Characters(a[0])) {
        // Asked again for each character, because the one before may have moved the focus or
        // opened another window.
        ui::Window* focus = ui::GetFocus();
        ui::Window* owner = focus ? ui::GetParentWindow(focus) : nullptr;
        if (!owner || ui::GetItemId(focus) < 0) {
          Fail(&line, "no control has the keyboard focus");
          break;
        }
        if (!actions_.TypeUtf8(owner, ui::GetItemId(focus), character)) break;
      }
      break;
    case Op::kExpectBeeps:
      Expect(line, beeps_ == Number(a[0]), a[0] + " beeps", std::to_string(beeps_) + " beeps");
      beeps_ = 0;
      break;
    case Op::kExpectChooserFolder: {
      std::string folder;
      if (!Held(line, a[0], &folder)) return;
      // An empty folder stays empty, so that it can match a chooser opened without one; joined, it
      // would turn into the working folder.
      if (!folder.empty() && !folder.starts_with('/'))
        folder = skx::os::JoinPath(skx::WorkingFolder, folder);
      Expect(line, chooserFolder_ == folder, Quoted(folder), Quoted(chooserFolder_));
      break;
    }
    case Op::kWait:
      if (options_.fakeClock) {
        // Passes the time at once, without sleeping, and then handles the messages that this has
        // made due.
        ui::AdvanceFakeClock(Number(a[0]));
        ui::ProcessPendingMessages();
      } else {
        Pump(Number(a[0]));
      }
      break;
    case Op::kMeasureResponse: {
      ResponseProbe probe;
      probe.Start(kProbeIntervalMs);
      // The probes are answered on this thread, so it has to pump between Start and Stop; sleeping
      // here would leave them all waiting.
      Pump(Number(a[0]));
      const ResponseFigures figures = probe.Stop();
      std::fprintf(stderr,
                   "ui-tool: line %d: %zu probes waited %.1f ms at the median, %.1f ms at most\n",
                   line.number, figures.probes, figures.medianMs, figures.maxMs);
      // Without a single answer the median is 0 and would pass any limit, so a run with no probes
      // fails as well.
      if (a.size() > 1 && (figures.probes == 0 || figures.medianMs > Number(a[1])))
        Fail(&line, "the event loop answered after " + std::to_string(figures.medianMs) +
                        " ms at the median");
      break;
    }
    case Op::kScreenshot: {
      std::string refusal;
      const std::optional<std::string> path = skx::os::ProgramPathOf(a[0], &refusal);
      if (!path) {
        Fail(&line, Cp1252ToUtf8(refusal));
        break;
      }
      ui::Window* w = a.size() > 1 ? Resolve(a[1], line) : CurrentTarget(line);
      if (w && !actions_.Screenshot(w, *path))
        Fail(&line, "the screenshot cannot be written to " + a[0]);
      break;
    }
    default:
      break;
  }
}

// The names main and dialog come before templates. Null means that the failure has been reported.
ui::Window* ScriptPlayer::Resolve(const std::string& name, const ScriptLine& line) {
  if (name == "main") {
    if (!skx::MainWindow) Fail(&line, "the main window is gone");
    return skx::MainWindow;
  }
  if (name == "dialog") {
    // The innermost dialog is at the back. A dialog already closed can still be listed while the
    // call that opened it unwinds, so those are dropped first.
    while (!modals_.empty() && !OpenModal(modals_.back().window, modals_.back().serial))
      modals_.pop_back();
    if (modals_.empty()) {
      Fail(&line, "no modal dialog is open");
      return nullptr;
    }
    return modals_.back().window;
  }
  ui::Window* w = ui::FindDialogByTemplate(Utf8ToCp1252(name));
  if (!w) Fail(&line, "no window " + name + " is open");
  return w;
}

// A closed target is not replaced by another window: the script has to address one itself, or the
// end of a nested run restores the outer target.
ui::Window* ScriptPlayer::CurrentTarget(const ScriptLine& line) {
  if (ui::IsWindowWithSerial(target_.window, target_.serial)) return target_.window;
  Fail(&line, "the addressed window has been closed");
  return nullptr;
}

// Fills *text either way, so callers must stop on false. The letter ł, for example, has no place
// in CP1252, and a search for its substitute could match the wrong text or none.
bool ScriptPlayer::Held(const ScriptLine& line, const std::string& utf8, std::string* text) {
  bool altered = false;
  *text = Utf8ToCp1252(utf8, &altered);
  if (altered)
    Fail(&line, "the program's texts cannot hold \"" + utf8 + "\": it would be looked for as \"" +
                    Cp1252ToUtf8(*text) + "\"");
  return !altered;
}

void ScriptPlayer::Expect(const ScriptLine& line, bool holds, const std::string& expected,
                          const std::string& found) {
  if (!holds) Fail(&line, "expected " + expected + ", found " + found);
}

void ScriptPlayer::Fail(const ScriptLine* line, const std::string& message) {
  // Only the first fault is printed and counts, since later ones tend to follow from it. Nothing
  // is thrown: callers return by themselves, and the loops watch stopped_.
  if (stopped_) return;
  stopped_ = true;
  exitCode_ = kExitFailed;
  if (line)
    std::fprintf(stderr, "ui-tool: line %d: %s\n  %s\n", line->number, line->source.c_str(),
                 message.c_str());
  else
    std::fprintf(stderr, "ui-tool: %s\n", message.c_str());
}

void ScriptPlayer::Pump(int milliseconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  // Handles messages at least once, so even 0 ms lets waiting work run. It can last longer than
  // asked when a message opens a dialog, whose lines are then played inside this call.
  do {
    ui::ProcessPendingMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
  } while (std::chrono::steady_clock::now() < until);
}

void ScriptPlayer::CloseProgram() {
  if (!skx::MainWindow) return;
  // Kept apart because closing may clear skx::MainWindow, and the test below still needs the
  // window that was asked to close.
  ui::Window* main = skx::MainWindow;
  ui::SendMessage(main, ui::kMsgClose, 0, 0);
  // A program that refuses to close (a box answered No) still has to end.
  if (ui::IsWindow(main)) ui::DestroyWindow(main);
}

const ScriptLine* ScriptPlayer::TakeAnswer(Op op) {
  // Looks at the next line alone and leaves it in place when it is of another kind, so answers
  // have to stand in the order in which the program asks.
  if (next_ >= lines_.size() || lines_[next_].op != op) return nullptr;
  return &lines_[next_++];
}

int ScriptPlayer::AnswerBox(const ui::BoxRequest& box) {
  // Each path needs a button to return, since the program waits for one; after a fault the default
  // keeps it going until it can be closed.
  const int fallback = ui::DefaultBoxAnswer(box.flags);
  if (stopped_) {
    std::fprintf(stderr, "ui-tool: %s answered with its default button\n",
                 BoxDescription(box).c_str());
    return fallback;
  }
  const ScriptLine* line = TakeAnswer(Op::kBox);
  if (!line) {
    // Charged to the running line, as that is the one that opened the box without an answer to
    // follow.
    Fail(running_, "no line answers the " + BoxDescription(box));
    return fallback;
  }
  const std::string& part = line->args[0];
  // A part of the text or caption is enough, but the case counts. An empty word is found in every
  // box.
  if (Cp1252ToUtf8(box.text).find(part) == std::string::npos &&
      Cp1252ToUtf8(box.caption).find(part) == std::string::npos) {
    Fail(line,
         "expected a box holding \"" + line->args[0] + "\", found the " + BoxDescription(box));
    return fallback;
  }
  const int button = ButtonId(line->args[1]);
  if (!BoxHasButton(box.flags, button)) {
    Fail(line,
         "the box has no button " + line->args[1] + ", only " + ui::BoxButtonNames(box.flags));
    return fallback;
  }
  return button;
}

bool ScriptPlayer::AnswerFile(const ui::FileRequest& request, std::string* path) {
  // Noted before the answer is sought, so expect-chooser-folder also works after a chooser that
  // was cancelled.
  chooserFolder_ = request.folder;
  return AnswerChooser(Op::kFile, request.owner, request.title, path);
}

bool ScriptPlayer::AnswerFolder(const ui::FolderRequest& request, std::string* path) {
  chooserFolder_ = request.folder;
  return AnswerChooser(Op::kFolder, request.owner, request.title.empty() ? "Folder" : request.title,
                       path);
}

bool ScriptPlayer::AnswerChooser(Op op, ui::Window* owner, const std::string& title,
                                 std::string* path) {
  const std::string chooser = op == Op::kFile ? "file chooser " : "folder chooser ";
  for (;;) {
    // Tested in each round, because the box shown for a refused name may itself have failed the
    // run.
    if (stopped_) return false;
    const ScriptLine* line = TakeAnswer(op);
    if (!line) {
      Fail(running_, "no line answers the " + chooser + Quoted(title));
      return false;
    }
    if (line->args[0] == "cancel") return false;
    std::string refusal;
    if (const std::optional<std::string> chosen = skx::os::ProgramPathOf(line->args[0], &refusal)) {
      *path =
          chosen->starts_with('/') ? *chosen : skx::os::JoinPath(skx::os::CurrentFolder(), *chosen);
      return true;
    }
    // Comes back through AnswerBox, which takes the next line. A refused name thus reads as file,
    // box and file again: the box line answers this message and the second file line is taken by
    // the next round.
    ui::ShowMessageBox(owner, refusal, title, ui::kBoxOk | ui::kBoxIconWarning);
  }
}

bool ScriptPlayer::AnswerPrinter(ui::PrintChoice* choice) {
  if (stopped_) return false;
  const ScriptLine* line = TakeAnswer(Op::kPrinter);
  if (!line) {
    Fail(running_, "no line answers the print dialog");
    return false;
  }
  if (line->args[0] == "cancel") return false;
  choice->printerName = Utf8ToCp1252(line->args[0]);
  // Left out, COPIES keeps the number the program put into the choice.
  if (line->args.size() > 1) choice->copies = Number(line->args[1]);
  return true;
}

int ScriptPlayer::AnswerPopup() {
  if (stopped_) return 0;
  const ScriptLine* line = TakeAnswer(Op::kPopup);
  if (!line) {
    Fail(running_, "no line answers the context menu");
    // The same 0 that "popup 0" gives: the menu is dismissed and no command is chosen.
    return 0;
  }
  return Number(line->args[0]);
}

void ScriptPlayer::DialogOpened(ui::Window* dialog) {
  // Modeless windows do not interrupt the run; a script turns to them with window or wait-window.
  if (!ui::IsModal(dialog)) return;
  const uint64_t serial = ui::WindowSerial(dialog);
  const std::string name = Cp1252ToUtf8(ui::WindowTemplateName(dialog));
  if (!stopped_) {
    // The dialog becomes the target while it is open, and afterwards the lines go on with the
    // window they addressed before.
    const Target outer = target_;
    target_ = {dialog, serial};
    modals_.push_back(target_);
    // Shows afterwards whether any line was left to play when the dialog opened.
    const size_t first = next_;
    // Returns when the dialog has closed, the lines are used up or a line has failed.
    RunLines([&] { return OpenModal(dialog, serial); });
    modals_.pop_back();
    target_ = outer;
    // Still open means that the script ran out or failed; after a failure the Fail calls below
    // change nothing. If lines were left at the start, the last one played is blamed, otherwise
    // there is none to name.
    if (OpenModal(dialog, serial)) {
      if (first == lines_.size())
        Fail(nullptr, "dialog " + name + " opened after the last line of the script");
      else
        Fail(&lines_[next_ - 1], "the script ended with dialog " + name + " still open");
    }
  }
  // Cancels a dialog the script left open, and one that opens after a failure, so that its modal
  // loop ends and the program can be closed.
  if (OpenModal(dialog, serial)) ui::EndDialog(dialog, ui::kIdCancel);
}

}  // namespace ui_tool
