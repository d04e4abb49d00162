// Which file stood at a path and how it looked: two stamps of one path that
// agree say, as far as the file system tells, that nobody replaced or wrote
// the file in between (its times tick coarsely, so two writes in one tick
// that keep the size look alike).
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string_view>

namespace skx::os {

struct FileStamp {
  bool exists = false;  // a regular file stood at the path
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  timespec mtime{};
  timespec ctime{};
};

// The stamp of the file at the program path now.
FileStamp ReadFileStamp(std::string_view path);

// Both stamps are of one existing file, with the same size and times.
bool SameFileStamp(const FileStamp& a, const FileStamp& b);

}  // namespace skx::os
