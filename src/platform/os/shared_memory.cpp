/*
 * Shares memory by mapping a file from the private runtime folder. Create makes the file
 * exclusively and falls back to Open when it exists; both find the path through Locate and finish
 * in Map. owner_ marks the object that made the file, and it alone unlinks the name, in Close or
 * when its set-up fails.
 */
#include "platform/os/shared_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/os/paths.h"
#include "platform/os/runtime_folder.h"

namespace skx::os {
namespace {

// One file name in the runtime folder: slashes (and the backslashes of names
// like "Local\\Job") become '_'.
std::string FileName(std::string_view name) {
  std::string out = "skx-" + NativePath(name);
  for (char& c : out) {
    if (c == '/' || c == '\\') c = '_';
  }
  return out;
}

// Only a plain file of this user that nobody else may read or write.
bool IsPrivateFile(const File& block, std::string* why) {
  struct stat info {};
  // Asks about the open descriptor, not the path, so the file checked is the one mapped even if
  // the name is replaced meanwhile.
  if (fstat(block.fd(), &info) != 0) {
    *why = std::strerror(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode) || info.st_uid != geteuid() ||
      (info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    *why = "not a private file of this user";
    return false;
  }
  return true;
}

}  // namespace

SharedMemory::~SharedMemory() { Close(); }

bool SharedMemory::Create(std::string_view name, size_t size) {
  // Has to precede Locate, which overwrites the path that Close unlinks.
  Close();
  if (name.empty() || size == 0) {
    error_ = "shared memory needs a name and a size";
    return false;
  }
  if (!Locate(name)) return false;
  // O_EXCL lets just one of several simultaneous creators become the owner.
  File block = File::Open(system_name_, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
  if (block.is_open()) {
    owner_ = true;
    // Extending the new, empty file fills it with zeros.
    if (!block.Truncate(static_cast<off_t>(size))) {
      error_ = std::string(name) + ": " + std::strerror(errno);
      unlink(system_name_.c_str());
      owner_ = false;
      return false;
    }
    return Map(block, size);
  }
  if (errno != EEXIST) {
    error_ = std::string(name) + ": " + std::strerror(errno);
    return false;
  }
  // An existing block keeps its own size, whatever was asked for; size() tells what was mapped.
  return Open(name);
}

bool SharedMemory::Open(std::string_view name) {
  if (data_ != nullptr) Close();
  if (!Locate(name)) return false;
  const File block = File::Open(system_name_, O_RDWR | O_NOFOLLOW);
  if (!block.is_open()) {
    error_ = std::string(name) + ": " + std::strerror(errno);
    return false;
  }
  std::string why;
  if (!IsPrivateFile(block, &why)) {
    error_ = std::string(name) + ": " + why;
    return false;
  }
  const off_t size = block.Size();
  // mmap refuses a length of zero.
  if (size <= 0) {
    error_ = std::string(name) + ": empty shared memory";
    return false;
  }
  return Map(block, static_cast<size_t>(size));
}

bool SharedMemory::Locate(std::string_view name) {
  std::string why;
  const std::optional<std::string> folder = PrivateRuntimeFolder(&why);
  if (!folder) {
    error_ = std::string(name) + ": " + why;
    return false;
  }
  system_name_ = JoinPath(*folder, FileName(name));
  return true;
}

// The mapping keeps the block when the caller closes its descriptor.
bool SharedMemory::Map(const File& block, size_t size) {
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, block.fd(), 0);
  if (p == MAP_FAILED) {
    error_ = std::strerror(errno);
    if (owner_) unlink(system_name_.c_str());
    owner_ = false;
    return false;
  }
  data_ = p;
  size_ = size;
  return true;
}

void SharedMemory::Close() {
  if (data_ != nullptr) munmap(data_, size_);
  // Only the name goes; processes that still map the block keep their memory until they unmap it.
  if (owner_) unlink(system_name_.c_str());
  data_ = nullptr;
  size_ = 0;
  owner_ = false;
}

}  // namespace skx::os
