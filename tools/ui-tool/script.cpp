/*
 * Turns script text into checked ScriptLine records with the help of one table that gives each
 * command its operation, argument kinds and help. ParseScript cuts the text into lines, SplitWords
 * cuts a line into words, the first word picks a table row, and CheckArguments tests the others
 * against that row's kinds. ScriptLine keeps its arguments as text, so the parsers for numbers,
 * keys and buttons serve the checks here and are called again when a line is played. A failure
 * travels up as a reason, and ParseScript puts the line number before it.
 */
#include "script.h"

#include <cctype>
#include <climits>

#include "platform/ui/controls.h"
#include "platform/ui/messages.h"

namespace ui_tool {
namespace {

// Kinds of arguments, one letter each; after '?' the rest may be left out,
// a trailing '+' repeats the last kind once or more.
//   i number  n number >= 0  t text  b box button  y yes|no  k key name
//   m menu state  r row key (record number or TAG=KEY)  f FIELD=VALUE
struct CommandSpec {
  // Compared with its case, so "Press" is not the command "press".
  const char* name;
  Op op;
  // Read by CheckArguments: "t?n" is a text and an optional number, "trf+" a text, a row key and
  // one or more assignments. The letter c, for a control, demands only a word that is not empty.
  const char* kinds;
  // Shown in the command reference and also after the reason when an argument is refused.
  const char* usage;
  const char* help;
};

// The order of the rows matters only to the help, which lists them as they stand. A new command
// needs an Op, a row here and a case in ScriptPlayer.
constexpr CommandSpec kCommands[] = {
    {"window", Op::kWindow, "t", "window main|dialog|TEMPLATE",
     "address the main window, the innermost open modal dialog, or the open dialog or "
     "modeless window made from TEMPLATE (it must be open)"},
    {"wait-window", Op::kWaitWindow, "t?n", "wait-window TEMPLATE [MS]",
     "wait up to MS milliseconds of real time (default 5000) until a window of TEMPLATE is "
     "open, then address it"},
    {"close", Op::kClose, "", "close", "close the addressed window with its close box"},
    {"menu", Op::kMenu, "i", "menu COMMAND",
     "choose a command of the addressed window's menu (the main menu, or a dialog's own menu)"},
    {"command", Op::kCommand, "i", "command COMMAND",
     "send COMMAND to the addressed window as its menu would, also one its menu does not offer"},
    {"press", Op::kPress, "c", "press ID", "click a button"},
    {"type", Op::kType, "ct", "type ID TEXT",
     "type TEXT key by key into a control, as a keyboard gives its letters (those the "
     "program's texts lack too)"},
    {"replace", Op::kReplace, "ct", "replace ID TEXT",
     "select the whole text of an edit and type TEXT over it (\"\" clears it)"},
    {"set-date", Op::kSetDate, "ct", "set-date ID D.M.YYYY",
     "set the date of a date picker (\"\" for no date)"},
    {"key", Op::kKey, "ck", "key ID KEY",
     "press one key in a control: Return Escape Tab Shift+Tab Back Delete Insert Space Home "
     "End Left Right Up Down PageUp PageDown F1..F12"},
    {"focus", Op::kFocus, "c", "focus ID", "move the keyboard focus to a control"},
    {"select", Op::kSelect, "cn", "select ID INDEX",
     "select a row of a list box, combo box or list view, or a tab, by index (from 0)"},
    {"select-data", Op::kSelectData, "ci", "select-data ID DATA",
     "select the list or combo item that carries DATA"},
    {"select-text", Op::kSelectText, "ct", "select-text ID TEXT",
     "select the list or combo item whose text is TEXT (any case)"},
    {"double-click", Op::kDoubleClick, "cn", "double-click ID ROW",
     "double-click a row of a list box or list view"},
    {"click-header", Op::kClickHeader, "cn", "click-header ID COLUMN",
     "click the header of a list view's column (from 0)"},
    {"right-click", Op::kRightClick, "c", "right-click ID",
     "right-click a control; a context menu it opens is answered by a popup line"},
    {"edit-label", Op::kEditLabel, "cnt", "edit-label ID ROW TEXT",
     "edit the label (first column) of a list view row"},
    {"box", Op::kBox, "tb", "box TEXT BUTTON",
     "answer the message box the line before opens: its text or caption holds TEXT; BUTTON "
     "is OK, Cancel, Yes, No, Abort, Retry or Ignore"},
    {"file", Op::kFile, "t", "file PATH|cancel",
     "answer the open or save file chooser the line before opens; a name the program cannot "
     "hold is refused in a box, as the system's chooser refuses it, and the line after that "
     "box's answer answers the chooser again"},
    {"folder", Op::kFolder, "t", "folder PATH|cancel",
     "answer the folder chooser the line before opens (a name refused as with file)"},
    {"printer", Op::kPrinter, "t?n", "printer NAME|cancel [COPIES]",
     "answer the print dialog the line before opens"},
    {"popup", Op::kPopup, "n", "popup COMMAND",
     "choose COMMAND in the context menu the line before opens (0: dismiss it)"},
    {"expect-text", Op::kExpectText, "ct", "expect-text ID TEXT",
     "a control's text, as the window shows it (an edit's as typed), is TEXT; * in TEXT stands "
     "for any characters"},
    {"expect-enabled", Op::kExpectEnabled, "cy", "expect-enabled ID yes|no",
     "a control is enabled, or not"},
    {"expect-visible", Op::kExpectVisible, "cy", "expect-visible ID yes|no",
     "a control is visible, or not"},
    {"expect-checked", Op::kExpectChecked, "cn", "expect-checked ID 0|1|2",
     "a check box or radio button is unchecked, checked or indeterminate"},
    {"expect-cell", Op::kExpectCell, "cnnt", "expect-cell ID ROW COLUMN TEXT",
     "a list view cell, or a list or combo item (COLUMN 0), reads TEXT (* as above)"},
    {"expect-rows", Op::kExpectRows, "cn", "expect-rows ID COUNT",
     "a list box, combo box, list view or tab control has COUNT rows"},
    {"expect-menu", Op::kExpectMenu, "im", "expect-menu COMMAND STATE",
     "a command of the addressed window's menu is enabled, greyed, checked, unchecked or "
     "missing"},
    {"expect-log", Op::kExpectLog, "t?nt", "expect-log TEXT [MS [PROGRESS]]",
     "a line of the day's program log written during this run holds TEXT; waits up to MS "
     "milliseconds of real time (default 5000), so a peer outside can be waited for; with "
     "PROGRESS, as long as lines holding PROGRESS keep coming, MS counted from the last one "
     "(a long run of lines that a busy machine takes longer over)"},
    {"expect-file", Op::kExpectFile, "t?n", "expect-file PATH [MS]",
     "a file is there (a relative PATH is in the working folder); waits up to MS milliseconds "
     "of real time (default 5000), so a process the program started can be waited for"},
    {"expect-next-log", Op::kExpectNextLog, "t?nt", "expect-next-log TEXT [MS [PROGRESS]]",
     "like expect-log, but only a line written after the line the previous expect-next-log "
     "found (at first: since the run began), so successive lines wait for successive "
     "events, such as the next marks of a judge"},
    {"expect-row", Op::kExpectRow, "trf+", "expect-row TABLE RECNO|TAG=KEY FIELD=VALUE...",
     "after a flush, the row of the data folder's table (by record number, or the first row "
     "whose TAG key is KEY) holds these values (blanks around texts do not count)"},
    {"expect-no-row", Op::kExpectNoRow, "tr", "expect-no-row TABLE TAG=KEY",
     "after a flush, no row of the data folder's table has that key of the tag (the tags "
     "leave deleted rows out)"},
    {"write-row", Op::kWriteRow, "trf+", "write-row TABLE RECNO|TAG=KEY FIELD=VALUE...",
     "set fields of a row of a synchronised table and write it through the program's accessor, "
     "as an edit dialog does (the peer instance gets the change)"},
    {"live-elements", Op::kLiveElements, "t+", "live-elements CODE...",
     "test only: the executed elements 1, 2, ... of the run window's current performance, "
     "confirmed, written into the live record as the judges' scoring system would"},
    {"live-judge", Op::kLiveJudge, "ntt", "live-judge POSITION GRADES MARKS",
     "test only: judge position 0-14 (14 the referee) gives the grades -5..5 of the elements "
     "from the first (\"1,0,-1\"; an empty place is no grade) and the component marks "
     "(\"7.50,7.25\") and confirms, written into the live record as the scoring system would"},
    {"expect-scoreboard", Op::kExpectScoreboard, "tt", "expect-scoreboard LETTER PARAMETER",
     "test only: the live record's last scoreboard letter is LETTER and its parameter (the "
     "official's id for J, the choice for T and V) is PARAMETER"},
    {"expect-backup", Op::kExpectBackup, "t", "expect-backup TEXT",
     "test only: the last CalcBackup text this instance built for its backup instance reads "
     "TEXT (* as above), whether or not a backup channel took it"},
    {"segment-dialog", Op::kSegmentDialog, "nt",
     "segment-dialog SEGMENT_ID judges|parameters|time-data",
     "test only: opens the judges' panel, the parameters or the time data of a segment as its "
     "edit dialog's buttons do, over the segment's row (the browse ids name the segment and its "
     "category); an OK of the judges' panel or the parameters writes the row as the segment "
     "browser does"},
    {"expect-focus", Op::kExpectFocus, "c", "expect-focus ID",
     "the control has the keyboard focus"},
    {"judge-marks", Op::kJudgeMarks, "n", "judge-marks POSITION",
     "test only: opens \"Enter judge scores\" of judge position 0-14 (14 the referee) over the "
     "run window, as the judges' data dialog's Send does"},
    {"keys", Op::kKeys, "t", "keys TEXT",
     "type TEXT key by key into whichever control has the keyboard focus at each key, as a "
     "person typing on does (a field that moves the focus on sends the next key elsewhere)"},
    {"expect-beeps", Op::kExpectBeeps, "n", "expect-beeps COUNT",
     "the program gave COUNT warning beeps since the last expect-beeps (or the start)"},
    {"expect-chooser-folder", Op::kExpectChooserFolder, "t", "expect-chooser-folder PATH",
     "the last file or folder chooser opened at the folder PATH (relative to the working "
     "folder; \"\" for none given, where the system's chooser takes its own)"},
    {"expect-colour", Op::kExpectColour, "ct", "expect-colour ID RRGGBB|default",
     "the background the window gives its edit or static control ID: a colour in hex, or "
     "default when it keeps the control's own"},
    {"expect-whole", Op::kExpectWhole, "c", "expect-whole ID",
     "the control shows its whole text: a button's caption or a static text's line within its "
     "width"},
    {"expect-image", Op::kExpectImage, "cni", "expect-image ID ROW INDEX",
     "row ROW of a list view shows image INDEX of its image list (-1: none)"},
    {"expect-position", Op::kExpectPosition, "ii", "expect-position X Y",
     "the addressed window's top left corner on the desktop, in pixels"},
    {"wait", Op::kWait, "n", "wait MS",
     "let MS milliseconds of real time pass, or move the fake clock on by MS with --fake-clock"},
    {"measure-response", Op::kMeasureResponse, "n?n", "measure-response MS [LIMIT]",
     "for MS milliseconds of real time, post a probe to the event loop every 10 ms and print how "
     "long the probes waited (median and most) to stderr; with LIMIT, fail when the median "
     "exceeds LIMIT ms"},
    {"screenshot", Op::kScreenshot, "t?t", "screenshot FILE [main|dialog|TEMPLATE]",
     "save a PNG of the addressed (or the named) window"},
    {"print", Op::kPrint, "c?nn", "print ID [ROW COLUMN]",
     "write ID and a control's text, or ID ROW COLUMN and a cell, tab-separated to stdout"},
};

// The player's expect-menu compares these words with the ones it builds itself, so both places
// must spell them alike.
constexpr const char* kMenuStates[] = {"enabled", "greyed", "checked", "unchecked", "missing"};

struct NamedKey {
  // In lower case, because KeyByName lowers the script's word before it compares.
  const char* name;
  int key;
};

// Several names may lead to one key, as return and enter do. The function keys are absent because
// KeyByName computes them.
constexpr NamedKey kKeys[] = {
    {"return", skx::ui::kKeyReturn},     {"enter", skx::ui::kKeyReturn},
    {"escape", skx::ui::kKeyEscape},     {"tab", skx::ui::kKeyTab},
    {"back", skx::ui::kKeyBack},         {"backspace", skx::ui::kKeyBack},
    {"delete", skx::ui::kKeyDelete},     {"insert", skx::ui::kKeyInsert},
    {"space", skx::ui::kKeySpace},       {"home", skx::ui::kKeyHome},
    {"end", skx::ui::kKeyEnd},           {"left", skx::ui::kKeyLeft},
    {"right", skx::ui::kKeyRight},       {"up", skx::ui::kKeyUp},
    {"down", skx::ui::kKeyDown},         {"pageup", skx::ui::kKeyPageUp},
    {"pagedown", skx::ui::kKeyPageDown},
};

// Upper bound for the names with a number: F12 is a key, F13 is refused.
constexpr int kFunctionKeys = 12;

// The cast to unsigned char matters: where char is signed, a byte above 127 would reach tolower as
// a negative number, for which its behaviour is undefined.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Splits a line into words; false with *error on an open quote or a stray
// character after a closing quote.
bool SplitWords(std::string_view line, std::vector<std::string>* words, std::string* error) {
  // Each round of the loop starts at a blank, at a comment or at the first character of a word.
  // Words found before an error stay in *words, so the caller has to go by the result.
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    // Tested only where a word would start: "a #b" ends after a, while "a#b" is one word.
    if (c == '#') break;
    std::string word;
    if (c == '"') {
      ++i;
      // The loop below also ends when the line runs out, and this tells the two endings apart.
      bool closed = false;
      while (i < line.size()) {
        char q = line[i++];
        if (q == '"') {
          closed = true;
          break;
        }
        // A backslash is dropped only before a quote or another backslash and stays as written
        // elsewhere. A quoted text that ends in a backslash needs it doubled, or the closing quote
        // is taken into the text.
        if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) q = line[i++];
        word += q;
      }
      if (!closed) {
        *error = "the quote is not closed";
        return false;
      }
      // Without this test "a"b would quietly become two words.
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        *error = "a blank must follow the closing quote";
        return false;
      }
    } else {
      // Inside a word that does not start with a quote, quotes are plain characters: TAG="a b"
      // becomes the two words TAG="a and b". To hold a blank, the whole argument is quoted, as in
      // "TAG=a b".
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
        word += line[i++];
    }
    // An empty pair of quotes arrives here as an empty word and is kept, which is how replace gets
    // the text that clears an edit.
    words->push_back(std::move(word));
  }
  return true;
}

// Checks one argument against its kind; the reason on failure.
std::string CheckKind(char kind, const std::string& word) {
  // Serves the check alone; the word stays text and the player parses it again.
  int number = 0;
  switch (kind) {
    case 'i':
      return ParseInt(word, &number) ? "" : "\"" + word + "\" is not a number";
    case 'n':
      return ParseInt(word, &number) && number >= 0 ? "" : "\"" + word + "\" is not a number >= 0";
    // Whether the control exists can only be told once its window is open, so the player looks for
    // it then.
    case 'c':
      return word.empty() ? "a control needs its id, caption or label" : "";
    case 'b':
      return ButtonId(word) != 0 ? "" : "\"" + word + "\" is not a box button";
    case 'y':
      return word == "yes" || word == "no" ? "" : "\"" + word + "\" is neither yes nor no";
    case 'k': {
      int key = 0;
      bool shift = false;
      return KeyByName(word, &key, &shift) ? "" : "\"" + word + "\" is not a key name";
    }
    case 'm':
      for (const char* state : kMenuStates)
        if (word == state) return "";
      return "\"" + word + "\" is not a menu state";
    // A word that parses as a number is judged as a record number, so 0 and -3 are refused at once
    // and not tried as a key. Otherwise something must stand before the '=': TAG= passes with an
    // empty key, =KEY does not.
    case 'r': {
      if (ParseInt(word, &number)) return number > 0 ? "" : "record numbers start at 1";
      size_t equals = word.find('=');
      return equals != std::string::npos && equals > 0
                 ? ""
                 : "\"" + word + "\" is neither RECNO nor TAG=KEY";
    }
    // FIELD= passes and stands for an empty value. Only the first '=' is looked at, so a value may
    // contain more of them.
    case 'f': {
      size_t equals = word.find('=');
      return equals != std::string::npos && equals > 0 ? "" : "\"" + word + "\" is not FIELD=VALUE";
    }
    // Texts, kind t, land here and may be anything, the empty word included.
    default:
      return "";
  }
}

// Checks the words against the kinds of the command; the reason on failure.
std::string CheckArguments(const CommandSpec& spec, const std::vector<std::string>& args) {
  // Works out how many arguments are allowed, then checks each one. For "t?nt" the '?' stands at
  // 1, so one argument is required and, with the '?' removed, three are the most. For "trf+" three
  // are required and there is no upper limit.
  std::string kinds = spec.kinds;
  const bool repeats = !kinds.empty() && kinds.back() == '+';
  // Taken off before counting, so that the last letter is a kind again and kinds.size() counts
  // arguments.
  if (repeats) kinds.pop_back();
  const size_t optional = kinds.find('?');
  // Each kind is one letter, so the position of the '?' is the number of required arguments. It
  // has to be read before the '?' is erased.
  const size_t required = optional == std::string::npos ? kinds.size() : optional;
  if (optional != std::string::npos) kinds.erase(optional, 1);
  const std::string usage = std::string("usage: ") + spec.usage;
  if (args.size() < required || (!repeats && args.size() > kinds.size())) return usage;
  // Arguments beyond the last kind get this far only with a '+', and take the last kind. A command
  // without kinds has returned above if it was given any, so back() is not reached on an empty
  // string.
  for (size_t a = 0; a < args.size(); ++a) {
    char kind = a < kinds.size() ? kinds[a] : kinds.back();
    std::string reason = CheckKind(kind, args[a]);
    if (!reason.empty()) return reason + " (" + usage + ")";
  }
  return "";
}

}  // namespace

// ScriptPlayer::RunLines asks this to choose between executing a line and leaving it in place for
// a hook to take. A new kind of answer has to be added here, or it would be executed like any
// other command.
bool IsAnswer(Op op) {
  return op == Op::kBox || op == Op::kFile || op == Op::kFolder || op == Op::kPrinter ||
         op == Op::kPopup;
}

// Writes *value only on success. Blanks, a plus sign and trailing characters are refused, so "12a"
// is no number.
bool ParseInt(std::string_view text, int* value) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  // Catches both the empty text and a lone '-'.
  if (i == text.size()) return false;
  long long v = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
    // Tested after each digit, so v is at most INT_MAX before the next multiplication by ten and
    // the long long cannot overflow, however many digits follow.
    if (v > INT_MAX) return false;
  }
  *value = static_cast<int>(negative ? -v : v);
  return true;
}

// Compares bytes, with case, and the whole text has to be covered. For "a*c" against "abcc" the
// star first stands for nothing, then for "b", which lets c match too early with one c left over;
// going back once more makes it "bc", and the last c ends the match. An empty expected text
// matches only an empty text.
bool TextMatches(std::string_view expected, std::string_view text) {
  // Greedy match with one point to go back to: the last '*' seen.
  size_t e = 0, t = 0, star = std::string_view::npos, resume = 0;
  while (t < text.size()) {
    // The star is tested before the plain comparison, or a '*' in the text would use up the star
    // as an ordinary character.
    if (e < expected.size() && expected[e] == '*') {
      // Remembers the star and first tries it as an empty run, from the current place in the text.
      star = e++;
      resume = t;
    } else if (e < expected.size() && expected[e] == text[t]) {
      ++e;
      ++t;
    } else if (star != std::string_view::npos) {
      // Lets the last star take one more character and tries the rest again from there. Earlier
      // stars need no second try: each took the shortest run that worked, which leaves the most
      // text for what follows.
      e = star + 1;
      t = ++resume;
    } else {
      return false;
    }
  }
  while (e < expected.size() && expected[e] == '*') ++e;
  // The text is used up here, so a pattern with characters left over, such as "ab" against "a",
  // does not match.
  return e == expected.size();
}

// CheckKind relies on 0 for an unknown name, and the player on a line that was parsed never giving
// 0.
int ButtonId(std::string_view name) {
  const std::string lower = Lower(name);
  if (lower == "ok") return skx::ui::kIdOk;
  if (lower == "cancel") return skx::ui::kIdCancel;
  if (lower == "abort") return skx::ui::kIdAbort;
  if (lower == "retry") return skx::ui::kIdRetry;
  if (lower == "ignore") return skx::ui::kIdIgnore;
  if (lower == "yes") return skx::ui::kIdYes;
  if (lower == "no") return skx::ui::kIdNo;
  return 0;
}

// Sets *shift on every call, but leaves *key alone when the name is unknown. The prefix is split
// off before the lookup, so it goes with any key: Shift+F5 gives F5 and true.
bool KeyByName(std::string_view name, int* key, bool* shift) {
  std::string lower = Lower(name);
  *shift = lower.rfind("shift+", 0) == 0;
  if (*shift) lower.erase(0, 6);
  for (const NamedKey& k : kKeys) {
    if (lower == k.name) {
      *key = k.key;
      return true;
    }
  }
  int number = 0;
  // Expects the codes of the function keys to follow one another: "f5" gives kKeyF1 + 5 - 1. A
  // lone "f" is too short to be one, and "f0" falls below the range.
  if (lower.size() >= 2 && lower[0] == 'f' && ParseInt(lower.substr(1), &number) && number >= 1 &&
      number <= kFunctionKeys) {
    *key = skx::ui::kKeyF1 + number - 1;
    return true;
  }
  return false;
}

// Appends to *lines and stops at the first error, with the good lines before it already appended,
// so *lines is of use only when the result is true.
bool ParseScript(std::string_view text, std::vector<ScriptLine>* lines, std::string* error) {
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // The last line may lack its newline; start then moves past the end of the text and the loop
    // stops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    // Blank lines and comments count too, so the number in a message is the one an editor shows.
    ++number;
    std::vector<std::string> words;
    std::string reason;
    if (!SplitWords(line, &words, &reason)) {
      *error = "line " + std::to_string(number) + ": " + reason;
      return false;
    }
    if (words.empty()) continue;
    const CommandSpec* spec = nullptr;
    // Runs through the whole table, so of two rows with the same name the later one would be
    // taken; names have to be unique.
    for (const CommandSpec& c : kCommands)
      if (words[0] == c.name) spec = &c;
    if (!spec) {
      *error = "line " + std::to_string(number) + ": unknown command \"" + words[0] + "\"";
      return false;
    }
    ScriptLine parsed;
    parsed.number = number;
    parsed.op = spec->op;
    // Kept with its quotes and comment, for quoting back in messages. Carriage returns at the end,
    // as in scripts with CRLF line ends, are removed below because they would garble the output.
    parsed.source = std::string(line);
    while (!parsed.source.empty() && parsed.source.back() == '\r') parsed.source.pop_back();
    // The command word is left out, so args[0] belongs to the first letter of the kinds.
    parsed.args.assign(words.begin() + 1, words.end());
    reason = CheckArguments(*spec, parsed.args);
    if (!reason.empty()) {
      *error = "line " + std::to_string(number) + ": " + reason;
      return false;
    }
    lines->push_back(std::move(parsed));
  }
  return true;
}

// Reads the same table as ParseScript, so the help and the accepted commands cannot drift apart.
std::string CommandReference() {
  std::string out;
  for (const CommandSpec& c : kCommands) {
    out += "  ";
    out += c.usage;
    out += "\n      ";
    out += c.help;
    out += "\n";
  }
  return out;
}

}  // namespace ui_tool
