#include "outputs/page_pieces/html_page_writer.h"

#include <cstdarg>
#include <cstring>

#include "platform/os/paths.h"

namespace skx::outputs {

bool HtmlPageWriter::Open(const std::string& path) {
  Close();
  file_ = std::fopen(os::NativePath(os::ResolvePath(path)).c_str(), "wb");
  failed_ = false;
  last_ = 0;
  return file_ != nullptr;
}

bool HtmlPageWriter::Close() {
  if (file_ == nullptr) return !failed_;
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

size_t HtmlPageWriter::Write(const char* format, ...) {
  if (file_ == nullptr) return 0;
  va_list args;
  va_start(args, format);
  std::vsnprintf(line_, sizeof line_, format, args);
  va_end(args);
  last_ = std::strlen(line_);
  if (std::fwrite(line_, 1, last_, file_) != last_) failed_ = true;
  return last_;
}

}  // namespace skx::outputs
