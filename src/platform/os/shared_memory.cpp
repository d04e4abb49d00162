#include "platform/os/shared_memory.h"

#include <fcntl.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>

#include "platform/os/paths.h"

namespace skx::os {
namespace {

// The system's names are one component after a '/': other slashes (and the
// backslashes of names like "Local\\Job") become '_'.
std::string SystemName(std::string_view name) {
  std::string out = "/skx-" + NativePath(name);
  for (size_t i = 1; i < out.size(); ++i) {
    if (out[i] == '/' || out[i] == '\\') out[i] = '_';
  }
  return out;
}

}  // namespace

SharedMemory::~SharedMemory() { Close(); }

bool SharedMemory::Create(std::string_view name, size_t size) {
  Close();
  if (name.empty() || size == 0) {
    error_ = "shared memory needs a name and a size";
    return false;
  }
  system_name_ = SystemName(name);
  File block(shm_open(system_name_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (block.is_open()) {
    owner_ = true;
    if (!block.Truncate(static_cast<off_t>(size))) {
      error_ = std::string(name) + ": " + std::strerror(errno);
      shm_unlink(system_name_.c_str());
      owner_ = false;
      return false;
    }
    return Map(block, size);
  }
  if (errno != EEXIST) {
    error_ = std::string(name) + ": " + std::strerror(errno);
    return false;
  }
  return Open(name);
}

bool SharedMemory::Open(std::string_view name) {
  if (data_ != nullptr) Close();
  system_name_ = SystemName(name);
  const File block(shm_open(system_name_.c_str(), O_RDWR | O_CLOEXEC, 0));
  if (!block.is_open()) {
    error_ = std::string(name) + ": " + std::strerror(errno);
    return false;
  }
  const off_t size = block.Size();
  if (size <= 0) {
    error_ = std::string(name) + ": empty shared memory";
    return false;
  }
  return Map(block, static_cast<size_t>(size));
}

// The mapping keeps the block when the caller closes its descriptor.
bool SharedMemory::Map(const File& block, size_t size) {
  void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, block.fd(), 0);
  if (p == MAP_FAILED) {
    error_ = std::strerror(errno);
    if (owner_) shm_unlink(system_name_.c_str());
    owner_ = false;
    return false;
  }
  data_ = p;
  size_ = size;
  return true;
}

void SharedMemory::Close() {
  if (data_ != nullptr) munmap(data_, size_);
  if (owner_) shm_unlink(system_name_.c_str());
  data_ = nullptr;
  size_ = 0;
  owner_ = false;
}

}  // namespace skx::os
