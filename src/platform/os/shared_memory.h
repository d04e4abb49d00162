// Named shared memory: a block of bytes that several processes map by name
// (the report job block the results program shares with the viewer). The
// block lives until the process that created it closes it; others may open
// it meanwhile.
//
// The block is a file of mode 0600 in the user's private runtime folder
// (runtime_folder.h), so only programs of the same user can open it: what it
// holds decides which files the viewer reads and writes. A file there that is
// not this user's own private file is refused, never used.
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
  bool Locate(std::string_view name);  // sets system_name_, the file's path
  bool Map(const File& block, size_t size);

  std::string system_name_;  // the file in the runtime folder
  void* data_ = nullptr;
  size_t size_ = 0;
  bool owner_ = false;
  std::string error_;
};

}  // namespace skx::os
