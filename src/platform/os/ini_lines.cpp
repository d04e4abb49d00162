/*
 * Splits INI text into lines that carry byte offsets beside the parsed names and values, so that a
 * caller can find a key and then replace or cut just its bytes. ParseLines comes first,
 * FindSection searches its result, and FindKey searches the range FindSection returned. Offsets
 * and indexes fit only the text and vector they came from.
 */
#include "platform/os/ini_lines.h"

#include <algorithm>

#include "platform/os/cp1252_text.h"

namespace skx::os::ini {
namespace {

std::string Unquote(std::string_view value) {
  // The size check keeps a lone quote from counting as both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

void Classify(std::string_view content, Line& line) {
  const std::string_view text = TrimBlanks(content);
  // Blank and comment lines stay kOther but keep their place in the vector, so the lines cover the
  // text without gaps.
  if (text.empty() || text.front() == ';') return;
  if (text.front() == '[') {
    std::string_view name = text.substr(1);
    const size_t close = name.find(']');
    if (close != std::string_view::npos) name = name.substr(0, close);
    line.kind = LineKind::kSection;
    line.name = std::string(TrimBlanks(name));
    return;
  }
  // A line without '=' is a key with an empty value.
  const size_t eq = text.find('=');
  // With eq at npos, substr takes the whole text; "=x" gives an empty key and stays kOther.
  const std::string_view key = TrimBlanks(text.substr(0, eq));
  if (key.empty()) return;
  line.kind = LineKind::kKey;
  line.name = std::string(key);
  if (eq != std::string_view::npos) line.value = Unquote(TrimBlanks(text.substr(eq + 1)));
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) { return Trim(text, " \t"); }

std::vector<Line> ParseLines(std::string_view text) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    Line line;
    line.begin = pos;
    // A line ends in LF, CR LF, or a CR alone.
    const size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
    line.next = end;
    // In "a=1\r\nb=2" the first line has begin 0 and next 5, where the second begins.
    if (end < text.size()) line.next += text.substr(end, 2) == "\r\n" ? 2 : 1;
    Classify(text.substr(pos, end - pos), line);
    lines.push_back(std::move(line));
    pos = lines.back().next;
  }
  return lines;
}

std::string_view LineContent(std::string_view text, const Line& line) {
  std::string_view content = text.substr(line.begin, line.next - line.begin);
  // LF goes before CR, so that CR LF loses both bytes.
  if (!content.empty() && content.back() == '\n') content.remove_suffix(1);
  if (!content.empty() && content.back() == '\r') content.remove_suffix(1);
  return content;
}

std::optional<Section> FindSection(const std::vector<Line>& lines, std::string_view name) {
  name = TrimBlanks(name);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind != LineKind::kSection || !SameText1252(lines[i].name, name)) continue;
    // A header with nothing below it gets end = header + 1, an empty range for FindKey.
    size_t end = i + 1;
    while (end < lines.size() && lines[end].kind != LineKind::kSection) ++end;
    return Section{i, end};
  }
  return std::nullopt;
}

std::optional<size_t> FindKey(const std::vector<Line>& lines, const Section& section,
                              std::string_view key) {
  key = TrimBlanks(key);
  for (size_t i = section.header + 1; i < section.end; ++i) {
    if (lines[i].kind == LineKind::kKey && SameText1252(lines[i].name, key)) return i;
  }
  return std::nullopt;
}

}  // namespace skx::os::ini
