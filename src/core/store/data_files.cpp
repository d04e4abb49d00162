/*
 * Finds, deletes, copies and moves table files, looking names up through os::FindExistingPath so
 * that a differently spelled file is still found. File system failures come back as return values,
 * through the error_code overloads. Copying and moving both end in a rename onto the target.
 */
#include "core/store/data_files.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/os/paths.h"

namespace skx::store {

namespace fs = std::filesystem;

std::string TableFilePath(const std::string& folder, const char* name, const char* extension) {
  std::string path = os::JoinPath(folder, std::string(name) + "." + extension);
  if (std::optional<std::string> existing = os::FindExistingPath(path)) return *existing;
  return os::ResolvePath(path);
}

bool TableFileExists(const std::string& folder, const char* name, const char* extension) {
  return os::FindExistingPath(os::JoinPath(folder, std::string(name) + "." + extension))
      .has_value();
}

bool DeleteTableFile(const std::string& folder, const char* name, const char* extension) {
  std::optional<std::string> existing =
      os::FindExistingPath(os::JoinPath(folder, std::string(name) + "." + extension));
  // A missing file counts as deleted, so repeating the call succeeds.
  if (!existing) return true;
  std::error_code error;
  fs::remove(os::NativePath(*existing), error);
  return !error;
}

bool CopyFileOver(const std::string& source, const std::string& target, std::error_code* why) {
  std::string nativeTarget = os::NativePath(target);
  // Kept beside the target because a rename cannot cross from one file system to another.
  std::string temporary = nativeTarget + ".part";
  std::error_code error;
  fs::copy_file(os::NativePath(source), temporary, fs::copy_options::overwrite_existing, error);
  if (!error) fs::rename(temporary, nativeTarget, error);
  if (error) {
    // A separate error_code keeps the cleanup from overwriting the failure reported through why.
    std::error_code ignored;
    fs::remove(temporary, ignored);
    if (why != nullptr) *why = error;
    return false;
  }
  return true;
}

bool MoveFileOver(const std::string& source, const std::string& target) {
  std::error_code error;
  fs::rename(os::NativePath(source), os::NativePath(target), error);
  return !error;
}

}  // namespace skx::store
