#include "run/judges_link/replay_file.h"

#include <cctype>
#include <string>
#include <vector>

#include "core/util/competition_counts.h"
#include "run/judges_link/line_fields.h"
#include "run/judges_link/line_text.h"
#include "run/judges_link/received_lines.h"
#include "scoring/verify/code_text.h"

namespace skx::run {

namespace {

// "T:", the time stamp with '#' for its digits, a blank, the kind and ':'.
constexpr std::string_view kEntryStamp = "####.##.## ##:##:##.###";
constexpr size_t kStampStart = 2;
constexpr size_t kKindAt = kStampStart + kEntryStamp.size() + 1;
constexpr size_t kEntryTextStart = kKindAt + 2;
constexpr std::string_view kEntryKinds = "RSX";
constexpr char kStateKind = 'X';
constexpr size_t kElementCodeStart = 3;
constexpr size_t kNumberChars = 2;

bool IsEntry(std::string_view line) { return line.size() > 2 && line.substr(0, 2) == "T:"; }

bool IsWellFormedEntry(std::string_view line) {
  if (line.size() < kEntryTextStart) return false;
  for (size_t i = 0; i < kEntryStamp.size(); ++i) {
    const char c = line[kStampStart + i];
    const bool digit = std::isdigit(static_cast<unsigned char>(c)) != 0;
    if (kEntryStamp[i] == '#' ? !digit : c != kEntryStamp[i]) return false;
  }
  return line[kKindAt - 1] == ' ' && kEntryKinds.find(line[kKindAt]) != std::string_view::npos &&
         line[kKindAt + 1] == ':';
}

// The line as a log line may quote it: at most 40 characters, control
// characters shown as '.'.
std::string Quoted(std::string_view line) {
  std::string text(line.substr(0, 40));
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '.';
  }
  return text;
}

// The lines of one element in a BackupOut file: its code line, then lines
// beginning with its info and time commands, then "V1". An element whose
// lines stop with the file was cut off with the rest of it.
struct ElementLines {
  int element = 0;
  int codeLine = 0;  // where its code line is in the file
  std::vector<std::string> awaited;

  void Take(const std::string& line, int number) {
    if (line[0] == 'E') {
      element = NumberField(line, 1).value_or(0);
      codeLine = number;
      awaited = {LineText("I%2.2d", element), LineText("e%2.2d", element), "V1"};
    } else if (!awaited.empty()) {
      // Lines in another order are not a file cut short; nothing is awaited then.
      if (line.compare(0, awaited.front().size(), awaited.front()) == 0)
        awaited.erase(awaited.begin());
      else
        awaited.clear();
    }
  }
};

// "XC", the element number, the code as the program held it.
void TakeStatedCode(const std::string& line, std::vector<std::string>& codes) {
  const size_t command = std::char_traits<char>::length(STATED_CODE_COMMAND);
  if (line.compare(0, command, STATED_CODE_COMMAND) != 0) return;
  const int element = NumberField(line, command).value_or(0);
  if (element < 1 || element > PROGRAM_ELEMENTS) return;
  codes.resize(PROGRAM_ELEMENTS);
  codes[element - 1] = line.substr(command + kNumberChars);
}

ReplayFile Refused(int line, std::string fault) {
  ReplayFile file;
  file.badLine = line;
  file.fault = std::move(fault);
  return file;
}

}  // namespace

ReplayFile ReadReplayFile(std::string_view bytes) {
  ReplayFile file;
  ElementLines element;
  int number = 0;
  size_t from = 0;
  while (from < bytes.size()) {
    ++number;
    const size_t end = bytes.find('\n', from);
    if (end == std::string_view::npos)
      return Refused(number, "is cut off: the file ends inside it, before the performance's end");
    std::string_view line = bytes.substr(from, end - from);
    from = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    char kind = 0;
    if (IsEntry(line)) {
      if (!IsWellFormedEntry(line))
        return Refused(number, "is not an entry of a timing log: >" + Quoted(line) + "<");
      kind = line[kKindAt];
      line.remove_prefix(kEntryTextStart);
    }
    if (line.empty()) continue;
    std::string text(line);
    if (!IsJudgesLine(text))
      return Refused(number, "is not a line of the judges' system: >" + Quoted(line) + "<");
    if (kind == kStateKind) {
      if (text[0] == 'E' && text.size() > kElementCodeStart)
        text = text.substr(0, kElementCodeStart) +
               verify::RemoveEvery(text.substr(kElementCodeStart), "*");
      TakeStatedCode(text, file.statedCodes);
      element.Take(text, number);
    }
    file.lines.push_back(std::move(text));
  }
  if (!element.awaited.empty())
    return Refused(element.codeLine, LineText("begins the lines of element %d, and the file "
                                              "ends inside them, before the performance's end",
                                              element.element));
  return file;
}

}  // namespace skx::run
