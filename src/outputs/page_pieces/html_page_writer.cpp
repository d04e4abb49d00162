/*
 * Collects a page in memory and touches the file only in Close, so Open merely tests the folder
 * and creates nothing. The destructor also calls Close, which means a page left open is still
 * written, but its result is lost.
 */
#include "outputs/page_pieces/html_page_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include "core/log/log.h"
#include "platform/os/file_io.h"
#include "platform/os/paths.h"

namespace skx::outputs {

namespace {

bool FolderTakesFiles(const std::string& native) {
  const size_t slash = native.find_last_of('/');
  // The slash is kept so that "/a.htm" yields "/" and not an empty name. Creating a file needs
  // both write and search permission on the folder, and a directory standing at the target cannot
  // be replaced by a file.
  const std::string folder = slash == std::string::npos ? "." : native.substr(0, slash + 1);
  struct stat info {};
  if (stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return false;
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

bool HtmlPageWriter::Open(const std::string& path) {
  // Finishes a page still open while native_ holds its path.
  Close();
  // No path: its folder was refused where it was read, which said why.
  if (path.empty()) return false;
  native_ = os::NativePath(os::ResolvePath(path));
  page_.clear();
  last_ = 0;
  open_ = FolderTakesFiles(native_);
  if (!open_)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "HTML: the page %s cannot be written: its folder cannot take files.", path.c_str());
  return open_;
}

bool HtmlPageWriter::Close() {
  if (!open_) return true;
  // Cleared before writing, so a failed page is not tried again by the destructor.
  open_ = false;
  errno = 0;
  const bool written = os::ReplaceFile(native_, page_);
  if (!written)
    LogMessage(0, LOG_GROUP_PROGRAM, LOG_ERROR, 0,
               "HTML: the page %s could not be written (%s); the old page stays.",
               os::ProgramPath(native_).c_str(), std::strerror(errno != 0 ? errno : EIO));
  page_.clear();
  return written;
}

size_t HtmlPageWriter::Write(const char* format, ...) {
  if (!open_) return 0;
  va_list args;
  va_start(args, format);
  std::vsnprintf(line_, sizeof line_, format, args);
  va_end(args);
  // Measured in the buffer because vsnprintf returns the uncut length.
  last_ = std::strlen(line_);
  page_.append(line_, last_);
  return last_;
}

}  // namespace skx::outputs
