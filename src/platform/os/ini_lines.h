// The line structure of an INI file, shared by reading and writing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace skx::os::ini {

enum class LineKind { kOther, kSection, kKey };

struct Line {
  LineKind kind = LineKind::kOther;
  size_t begin = 0;   // first byte of the line
  size_t next = 0;    // first byte of the following line (after its line end)
  std::string name;   // section or key name, blanks trimmed
  std::string value;  // a key's value, blanks trimmed and quotes removed
};

// A section: its header line and the index one past its last line.
struct Section {
  size_t header = 0;
  size_t end = 0;
};

std::vector<Line> ParseLines(std::string_view text);

// Without the spaces and tabs at its ends.
std::string_view TrimBlanks(std::string_view text);

// The line without its line end.
std::string_view LineContent(std::string_view text, const Line& line);

// The first section of that name, and the first key of that name in it.
std::optional<Section> FindSection(const std::vector<Line>& lines, std::string_view name);
std::optional<size_t> FindKey(const std::vector<Line>& lines, const Section& section,
                              std::string_view key);

}  // namespace skx::os::ini
