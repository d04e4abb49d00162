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

  // True when a line after the one the last TakeNext found (at first: since
  // the run began) holds text; that line is then the one found.
  bool TakeNext(const std::string& text);

  // A place in the log, for reading on from there.
  struct Cursor {
    std::string path;
    uint64_t offset = 0;
  };
  // The log's end as it stands now.
  Cursor End() const;
  // True when a whole line written after the cursor holds text; the cursor
  // moves past the last whole line, so each line is read once.
  bool WrittenSince(Cursor* cursor, const std::string& text) const;

 private:
  std::string Path() const;
  // What the log holds from path/offset on ("" when it cannot be read).
  static std::string WrittenFrom(const std::string& path, uint64_t offset);

  std::string logsFolder_;
  std::string startPath_;
  uint64_t startOffset_ = 0;
  std::string nextPath_;  // where TakeNext reads on
  uint64_t nextOffset_ = 0;
};

}  // namespace ui_tool
