#include "platform/os/ini_lines.h"

#include "platform/os/cp1252.h"

namespace skx::os::ini {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

void Classify(std::string_view content, Line& line) {
  const std::string_view text = TrimBlanks(content);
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
  const std::string_view key = TrimBlanks(text.substr(0, eq));
  if (key.empty()) return;
  line.kind = LineKind::kKey;
  line.name = std::string(key);
  if (eq != std::string_view::npos) line.value = Unquote(TrimBlanks(text.substr(eq + 1)));
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i] && ToUpper1252(a[i]) != ToUpper1252(b[i])) return false;
  }
  return true;
}

std::vector<Line> ParseLines(std::string_view text) {
  std::vector<Line> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    Line line;
    line.begin = pos;
    const size_t lf = text.find('\n', pos);
    size_t end = lf == std::string_view::npos ? text.size() : lf;
    line.next = lf == std::string_view::npos ? text.size() : lf + 1;
    if (end > pos && text[end - 1] == '\r') --end;
    Classify(text.substr(pos, end - pos), line);
    lines.push_back(std::move(line));
    pos = lines.back().next;
  }
  return lines;
}

std::optional<Section> FindSection(const std::vector<Line>& lines, std::string_view name) {
  name = TrimBlanks(name);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind != LineKind::kSection || !SameName(lines[i].name, name)) continue;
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
    if (lines[i].kind == LineKind::kKey && SameName(lines[i].name, key)) return i;
  }
  return std::nullopt;
}

}  // namespace skx::os::ini
