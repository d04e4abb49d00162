// Named shared memory: a block of bytes that several processes map by name
// (the report job block the results program shares with the viewer). The
// block lives until the process that created it closes it; others may open
// it meanwhile.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace skx::os {

class SharedMemory {
 public:
  SharedMemory() = default;
  ~SharedMemory();
  SharedMemory(const SharedMemory&) = delete;
  SharedMemory& operator=(const SharedMemory&) = delete;

  // Creates the block of that name with size bytes (zeroed), or opens it
  // when it exists already, and maps it. False with error() on failure.
  [[nodiscard]] bool Create(std::string_view name, size_t size);
  // Maps an existing block; false when there is none of that name.
  [[nodiscard]] bool Open(std::string_view name);
  // Unmaps; the creator also removes the name.
  void Close();

  void* data() const { return data_; }
  size_t size() const { return size_; }
  const std::string& error() const { return error_; }

 private:
  bool Map(const File& block, size_t size);

  std::string system_name_;
  void* data_ = nullptr;
  size_t size_ = 0;
  bool owner_ = false;
  std::string error_;
};

}  // namespace skx::os
