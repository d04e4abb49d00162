/*
 * Records a file's identity, size and times from one stat call, so that two such records can be
 * compared field by field.
 */
#include "platform/os/file_stamp.h"

#include <sys/stat.h>

#include <string>

#include "platform/os/paths.h"

namespace skx::os {

namespace {

bool SameTime(const timespec& a, const timespec& b) {
  return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

}  // namespace

FileStamp ReadFileStamp(std::string_view path) {
  FileStamp stamp;
  struct stat st;
  const std::string native = NativePath(path);
  // A failed stat or a folder leaves exists false, and SameFileStamp then reports a difference
  // even between two such stamps.
  if (stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return stamp;
  stamp.exists = true;
  stamp.dev = st.st_dev;
  stamp.ino = st.st_ino;
  stamp.size = st.st_size;
  stamp.mtime = st.st_mtim;
  stamp.ctime = st.st_ctim;
  return stamp;
}

bool SameFileStamp(const FileStamp& a, const FileStamp& b) {
  return a.exists && b.exists && a.dev == b.dev && a.ino == b.ino && a.size == b.size &&
         SameTime(a.mtime, b.mtime) && SameTime(a.ctime, b.ctime);
}

}  // namespace skx::os
