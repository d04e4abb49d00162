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
}

std::string LogLines::Path() const {
  return skx::os::ResolvePath(skx::os::JoinPath(logsFolder_, skx::LogFileName(0)));
}

bool LogLines::Holds(const std::string& text) const {
  // After midnight the run goes on in the next day's file, read whole.
  const std::string path = Path();
  std::ifstream in(skx::os::NativePath(path), std::ios::binary);
  if (!in) return false;
  if (path == startPath_) in.seekg(static_cast<std::streamoff>(startOffset_));
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return written.find(text) != std::string::npos;
}

}  // namespace ui_tool
