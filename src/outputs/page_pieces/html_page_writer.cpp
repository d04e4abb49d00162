#include "outputs/page_pieces/html_page_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdarg>
#include <cstring>

#include "platform/os/file_io.h"
#include "platform/os/paths.h"

namespace skx::outputs {

namespace {

bool FolderTakesFiles(const std::string& native) {
  const size_t slash = native.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : native.substr(0, slash + 1);
  struct stat info {};
  if (stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return false;
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

bool HtmlPageWriter::Open(const std::string& path) {
  Close();
  native_ = os::NativePath(os::ResolvePath(path));
  page_.clear();
  last_ = 0;
  open_ = FolderTakesFiles(native_);
  return open_;
}

bool HtmlPageWriter::Close() {
  if (!open_) return true;
  open_ = false;
  const bool written = os::ReplaceFile(native_, page_);
  page_.clear();
  return written;
}

size_t HtmlPageWriter::Write(const char* format, ...) {
  if (!open_) return 0;
  va_list args;
  va_start(args, format);
  std::vsnprintf(line_, sizeof line_, format, args);
  va_end(args);
  last_ = std::strlen(line_);
  page_.append(line_, last_);
  return last_;
}

}  // namespace skx::outputs
