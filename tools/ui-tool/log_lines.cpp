#include "log_lines.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/log/log_files.h"
#include "platform/os/paths.h"

namespace ui_tool {

LogLines::LogLines(std::string logsFolder) : logsFolder_(std::move(logsFolder)) {
  startPath_ = Path();
  std::error_code error;
  const auto size = std::filesystem::file_size(skx::os::NativePath(startPath_), error);
  startOffset_ = error ? 0 : size;
  nextPath_ = startPath_;
  nextOffset_ = startOffset_;
}

std::string LogLines::WrittenFrom(const std::string& path, uint64_t offset) {
  std::ifstream in(skx::os::NativePath(path), std::ios::binary);
  if (!in) return {};
  in.seekg(static_cast<std::streamoff>(offset));
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string LogLines::Path() const {
  return skx::os::ResolvePath(skx::os::JoinPath(logsFolder_, skx::LogFileName(0)));
}

bool LogLines::Holds(const std::string& text) const {
  // After midnight the run goes on in the next day's file, read whole.
  const std::string path = Path();
  return WrittenFrom(path, path == startPath_ ? startOffset_ : 0).find(text) != std::string::npos;
}

bool LogLines::TakeNext(const std::string& text) {
  const std::string path = Path();
  if (path != nextPath_) {
    // A new day's file: what the last one held after the cursor counts first.
    if (WrittenFrom(nextPath_, nextOffset_).find(text) != std::string::npos) {
      nextPath_ = path;
      nextOffset_ = 0;
      return true;
    }
    nextPath_ = path;
    nextOffset_ = 0;
  }
  const std::string written = WrittenFrom(nextPath_, nextOffset_);
  const size_t at = written.find(text);
  if (at == std::string::npos) return false;
  const size_t end = written.find('\n', at);
  nextOffset_ += end == std::string::npos ? written.size() : end + 1;
  return true;
}

LogLines::Cursor LogLines::End() const {
  Cursor cursor{Path(), 0};
  std::error_code error;
  const auto size = std::filesystem::file_size(skx::os::NativePath(cursor.path), error);
  cursor.offset = error ? 0 : size;
  return cursor;
}

bool LogLines::WrittenSince(Cursor* cursor, const std::string& text) const {
  bool found = false;
  const std::string path = Path();
  if (path != cursor->path) {
    // A new day's file: the rest of the last one counts first.
    found = WrittenFrom(cursor->path, cursor->offset).find(text) != std::string::npos;
    *cursor = {path, 0};
  }
  const std::string written = WrittenFrom(cursor->path, cursor->offset);
  // A line still being written is read whole next time.
  const size_t end = written.rfind('\n');
  if (end == std::string::npos) return found;
  cursor->offset += end + 1;
  return found || written.substr(0, end + 1).find(text) != std::string::npos;
}

}  // namespace ui_tool
