/*
 * Reads a whole text file, joins its marked lines in memory and replaces the file in one step.
 */
#include "outputs/output_queue/continued_lines.h"

#include <optional>

#include "platform/os/file_io.h"
#include "platform/os/paths.h"

namespace skx::outputs {

int JoinContinuedLines(const std::string& path) {
  const std::string native = os::NativePath(os::ResolvePath(path));
  const std::optional<std::string> text = os::ReadWholeFile(native);
  if (!text) return -1;
  std::string joined, out;
  size_t start = 0;
  while (start < text->size()) {
    size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string line;
    for (size_t i = start; i < end; ++i)
      if ((*text)[i] != '\r') line += (*text)[i];
    start = end + 1;
    joined += line;
    if (line.find("@@") != std::string::npos) {
      // For example "ab@@" followed by "cd" leaves "ab" here and is written as "abcd". The join
      // may run over several marked lines.
      joined.resize(joined.size() >= 2 ? joined.size() - 2 : 0);
      continue;
    }
    out += joined + "\r\n";
    joined.clear();
  }
  // A marked last line has no successor, so its text is written by itself.
  if (!joined.empty()) out += joined + "\r\n";
  return os::ReplaceFile(native, out) ? 0 : -1;
}

}  // namespace skx::outputs
