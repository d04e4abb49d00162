#include "core/xml/xml_file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace skx::xml {
namespace {

std::string SystemReason(const char* what, const std::string& path, int error) {
  return std::string(what) + " " + path + ": " + std::strerror(error);
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool ReadXmlFile(const std::string& path, size_t limit, std::string& bytes,
                 std::string& reason) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    reason = SystemReason("Cannot open", path, errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = "Not a file: " + path;
    ::close(fd);
    return false;
  }
  if (static_cast<unsigned long long>(st.st_size) > limit) {
    reason = "Document too large (" + std::to_string(st.st_size) + " bytes, limit " +
             std::to_string(limit) + "): " + path;
    ::close(fd);
    return false;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = SystemReason("Cannot read", path, errno);
      ::close(fd);
      return false;
    }
    bytes.append(buffer, static_cast<size_t>(n));
    if (bytes.size() > limit) {  // the file grew while we read it
      reason = "Document too large: " + path;
      ::close(fd);
      return false;
    }
  }
  ::close(fd);
  return true;
}

bool WriteXmlFile(const std::string& path, const std::string& bytes, std::string& reason) {
  static std::atomic<unsigned> counter{0};
  const std::string temp = path + ".tmp" + std::to_string(::getpid()) + "_" +
                           std::to_string(counter.fetch_add(1));
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    reason = SystemReason("Cannot create", temp, errno);
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    reason = SystemReason("Cannot write", path, error);
    ::unlink(temp.c_str());
  }
  return ok;
}

}  // namespace skx::xml
