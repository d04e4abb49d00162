// An exclusive lock on a file, shared by every process that opens the same
// file: the daily log of a primary and a backup instance in one working
// folder, the settings store, the INI file while one key is rewritten.
//
// The lock belongs to the open file, not to the process, so two threads of
// one process that each open the file also exclude each other. Closing the
// file (or ending the process) releases it.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/file.h"

namespace skx::os {

class FileLock {
 public:
  enum class Mode { kLockOnly, kAppend };

  FileLock() = default;

  // Opens the file (created when missing) and waits for its exclusive lock.
  // kAppend opens it for appending with Append. False when the file cannot
  // be opened or locked; error() then says why.
  bool Open(std::string_view path, Mode mode = Mode::kLockOnly);
  // As Open, but gives up at once when another holder has the lock;
  // held_elsewhere() then tells that from a file that cannot be opened.
  bool TryOpen(std::string_view path, Mode mode = Mode::kLockOnly);

  // Appends all bytes at the end of the file; false on a write error.
  bool Append(std::string_view bytes);

  // Releases the lock and closes the file.
  void Close();

  bool is_open() const { return file_.is_open(); }
  const std::string& error() const { return error_; }
  // The last Open or TryOpen failed only because another holder has the lock.
  bool held_elsewhere() const { return held_elsewhere_; }

 private:
  bool OpenImpl(std::string_view path, Mode mode, bool wait);

  File file_;
  std::string error_;
  bool held_elsewhere_ = false;
};

}  // namespace skx::os
