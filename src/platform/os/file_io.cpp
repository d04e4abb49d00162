#include "platform/os/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace skx::os {
namespace {

// Follows a symbolic link so that replacing the file keeps the link.
std::string RealTarget(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = realpath(path.c_str(), nullptr);
  if (real == nullptr) return path;
  std::string out(real);
  std::free(real);
  return out;
}

// The process id in a name that ReplaceFile gave a temporary file
// ("NAME.~PID-N"); 0 when the name is no such name.
pid_t TemporaryFileWriter(const char* name) {
  const char* mark = std::strrchr(name, '~');
  if (mark == nullptr || mark == name || mark[-1] != '.') return 0;
  char* end = nullptr;
  const long pid = std::strtol(mark + 1, &end, 10);
  if (end == mark + 1 || *end != '-' || pid <= 0) return 0;
  const char* counter = end + 1;
  std::strtoul(counter, &end, 10);
  if (end == counter || *end != '\0') return 0;
  return static_cast<pid_t>(pid);
}

// Removes the temporary files of the folder whose writer has ended; those
// of running processes (this one included) may still be on their way.
void RemoveLeftTemporaries(const std::string& target) {
  const size_t slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash);
  DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
  if (dir == nullptr) return;
  const int saved = errno;
  while (const dirent* entry = ::readdir(dir)) {
    const pid_t writer = TemporaryFileWriter(entry->d_name);
    if (writer == 0 || writer == ::getpid()) continue;
    if (::kill(writer, 0) == 0 || errno != ESRCH) continue;
    (void)::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
  errno = saved;
}

bool LockWhole(File& file) { return file.Lock(0, File::kToEnd, File::LockKind::kExclusive); }

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& native_path) {
  const File file = File::Open(native_path, O_RDONLY);
  if (!file.is_open()) return std::nullopt;
  return file.ReadAll();
}

bool ReplaceFile(const std::string& native_path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  const std::string target = RealTarget(native_path);
  RemoveLeftTemporaries(target);
  const std::string temp =
      target + ".~" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1));
  struct stat st;
  const bool existed = stat(target.c_str(), &st) == 0;
  File file = File::Open(temp, O_WRONLY | O_CREAT | O_EXCL, 0666);
  if (!file.is_open()) return false;
  if (existed) (void)::fchmod(file.fd(), st.st_mode & 07777);
  const bool written = file.Append(bytes) && file.Sync();
  const bool closed = file.Close();
  if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return false;
  }
  return true;
}

LockedFileChange::LockedFileChange(const std::string& native_path,
                                   const std::string& native_lock_file)
    : target_(RealTarget(native_path)) {
  if (!native_lock_file.empty()) {
    lock_file_ = File::Open(native_lock_file, O_RDWR | O_CREAT, 0666);
    if (!lock_file_.is_open() || !LockWhole(lock_file_)) return;
    File file = File::Open(target_, O_RDWR | O_CREAT, 0666);
    if (!file.is_open()) return;
    auto text = file.ReadAll();
    if (!text) return;
    text_ = std::move(*text);
    file_ = std::move(file);
    return;
  }
  // The file may be replaced by another writer between our open and our
  // lock; then the lock is on a file nobody reads any more, so start over.
  for (;;) {
    File file = File::Open(target_, O_RDWR | O_CREAT, 0666);
    if (!file.is_open()) return;
    struct stat held, now;
    if (!LockWhole(file) || fstat(file.fd(), &held) != 0) return;
    if (stat(target_.c_str(), &now) == 0 && now.st_ino == held.st_ino &&
        now.st_dev == held.st_dev) {
      auto text = file.ReadAll();
      if (!text) return;
      text_ = std::move(*text);
      file_ = std::move(file);
      return;
    }
  }
}

bool LockedFileChange::Commit(std::string_view bytes) {
  if (!file_.is_open()) return false;
  return ReplaceFile(target_, bytes);
}

}  // namespace skx::os
