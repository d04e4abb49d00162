// Whole-file reads and crash-safe whole-file replacement, for the small
// settings files this folder keeps (INI files, the settings store).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace skx::os {

// The bytes of the file at a native (UTF-8) path; nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& native_path);

// Writes the bytes to a temporary file beside the target, flushes it to disk
// and renames it over the target, so that a reader sees the old file or the
// new one and a crash leaves one of them. A symbolic link is followed and
// its target replaced. The target's permission bits are kept. Temporary
// files that writers of this kind left in the folder when they were
// stopped half way (their process is gone) are removed on the way, so no
// upload or listing of the folder finds them. False, with errno, when the
// file could not be replaced (the old one then stays as it was).
bool ReplaceFile(const std::string& native_path, std::string_view bytes);

// Runs change(text) on the file under an exclusive lock and writes back
// what it returns; nothing returned leaves the file untouched. Two processes
// changing the file at once each see the other's change. The file is created
// when missing (change then sees an empty text). False when the file cannot
// be locked, read or replaced.
//
// Without a lock file the lock is taken on the file itself, which adds no
// file beside it; a writer that finds the file replaced while it waited
// starts over, so under steady contention one writer may wait for the other
// to finish. With a lock file (never replaced) writers take turns.
template <typename F>
bool ChangeFileLocked(const std::string& native_path, const std::string& native_lock_file,
                      F&& change);

// The locked read-modify-write behind ChangeFileLocked.
class LockedFileChange {
 public:
  LockedFileChange(const std::string& native_path, const std::string& native_lock_file);

  bool ok() const { return file_.is_open(); }
  const std::string& text() const { return text_; }
  bool Commit(std::string_view bytes);

 private:
  std::string target_;
  std::string text_;
  // The lock file is locked before the file is opened, and closed after it.
  File lock_file_;
  File file_;
};

template <typename F>
bool ChangeFileLocked(const std::string& native_path, const std::string& native_lock_file,
                      F&& change) {
  LockedFileChange file(native_path, native_lock_file);
  if (!file.ok()) return false;
  std::optional<std::string> next = change(file.text());
  if (!next || *next == file.text()) return true;
  return file.Commit(*next);
}

}  // namespace skx::os
