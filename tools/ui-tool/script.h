// The script language of ui-tool: one command a line, blanks between the
// words, "quoted" words for texts with blanks (\" and \\ inside quotes), '#'
// at the start of a word begins a comment. Parsing checks every line before
// the program starts, so a malformed script never half runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ui_tool {

enum class Op {
  kWindow,
  kWaitWindow,
  kClose,
  kMenu,
  kCommand,
  kPress,
  kType,
  kReplace,
  kSetDate,
  kKey,
  kFocus,
  kSelect,
  kSelectData,
  kSelectText,
  kDoubleClick,
  kClickHeader,
  kRightClick,
  kEditLabel,
  kBox,
  kFile,
  kFolder,
  kPrinter,
  kPopup,
  kExpectText,
  kExpectEnabled,
  kExpectVisible,
  kExpectChecked,
  kExpectCell,
  kExpectRows,
  kExpectMenu,
  kExpectLog,
  kExpectFile,
  kExpectNextLog,
  kExpectRow,
  kExpectNoRow,
  kWriteRow,
  kLiveElements,
  kLiveJudge,
  kExpectScoreboard,
  kExpectBackup,
  kSegmentDialog,
  kExpectPosition,
  kExpectFocus,
  kKeys,
  kJudgeMarks,
  kExpectBeeps,
  kExpectChooserFolder,
  kExpectColour,
  kExpectWhole,
  kExpectImage,
  kWait,
  kMeasureResponse,
  kScreenshot,
  kPrint,
};

struct ScriptLine {
  int number = 0;  // line of the script, from 1
  Op op = Op::kWait;
  std::string source;             // the line as written, for messages (UTF-8)
  std::vector<std::string> args;  // the words after the command (UTF-8)
};

// Answers (box, file, folder, printer, popup) are taken by what the line
// before them opens rather than run on their own.
bool IsAnswer(Op op);

// Parses the whole script; on the first malformed line, false with
// "line N: what is wrong" in *error.
[[nodiscard]] bool ParseScript(std::string_view text, std::vector<ScriptLine>* lines,
                               std::string* error);

// The commands with their arguments, for --help.
std::string CommandReference();

// Button of a message box by name ("OK", "Cancel", "Yes", "No", "Abort",
// "Retry", "Ignore", any case); 0 for none.
int ButtonId(std::string_view name);

// A key by name ("Return", "Shift+Tab", "F5" ...); false for none.
bool KeyByName(std::string_view name, int* key, bool* shift);

// Whether text matches an expected text in which '*' stands for any run of
// characters (times and paths differ from run to run).
bool TextMatches(std::string_view expected, std::string_view text);

// A whole decimal number (with an optional '-'), within int range.
bool ParseInt(std::string_view text, int* value);

}  // namespace ui_tool
