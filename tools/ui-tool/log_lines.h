// The day's program log as the script sees it: only what this run wrote.
#pragma once

#include <cstdint>
#include <string>

namespace ui_tool {

class LogLines {
 public:
  // Remembers how much of today's log in logsFolder was written before the
  // run (program text paths).
  explicit LogLines(std::string logsFolder);

  // True when a line written since then holds text (Windows-1252).
  bool Holds(const std::string& text) const;

 private:
  std::string Path() const;

  std::string logsFolder_;
  std::string startPath_;
  uint64_t startOffset_ = 0;
};

}  // namespace ui_tool
