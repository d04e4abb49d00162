/*
 * Collects files by extension, tests whether a path or pattern exists and creates folder paths
 * level by level. Paths are split at '/', and the file system calls report failure through error
 * codes, which become return values here. Directory entries whose names the program's text cannot
 * hold are passed over in both searches.
 */
#include "core/util/file_search.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/os/cp1252.h"
#include "platform/os/cp1252_text.h"
#include "platform/os/paths.h"

namespace skx {
namespace fs = std::filesystem;

// The result points into path, and is empty when path ends in '/'.
const char* FileNameOfPath(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

namespace {

bool ExtensionEquals(const std::string& name, const char* extension) {
  // Only the part after the last dot counts, and case matters: "a.tar.gz" matches "gz" but neither
  // "tar.gz" nor "GZ".
  const size_t dot = name.rfind('.');
  return dot != std::string::npos && name.compare(dot + 1, std::string::npos, extension) == 0;
}

}  // namespace

int CollectFilesByExtension(std::vector<std::string>& list, const char* folder,
                            const char* extension, bool recursive) {
  const std::string resolved = os::ResolvePath(folder);
  std::error_code ec;
  fs::directory_iterator it(os::NativePath(resolved), ec);
  // A folder that cannot be opened counts as empty, so in a recursive run the search goes on with
  // its neighbours.
  if (ec) return 0;
  struct Entry {
    std::string name;
    bool isFolder;
  };
  std::vector<Entry> entries;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return ec.value();
    // A name the program cannot hold would be collected as another name,
    // one that is not there.
    const auto held = os::ProgramPathOf(it->path().filename().string());
    if (!held) continue;
    std::string name = *held;
    if (name.empty() || name[0] == '.') continue;
    // A separate error code keeps a failed type query from looking like a failed listing; such an
    // entry is treated as a file.
    std::error_code typeError;
    entries.push_back({std::move(name), it->is_directory(typeError)});
  }
  // A failed increment turns the iterator into the end iterator, so the loop can finish without
  // reaching its own check.
  if (ec) return ec.value();
  // Directory order is unspecified; sorting by name gives the list a repeatable order, with a
  // folder's files standing at the folder's place.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.name < b.name; });
  for (const Entry& e : entries) {
    std::string path = resolved + "/" + e.name;
    if (e.isFolder) {
      if (recursive) {
        const int rc = CollectFilesByExtension(list, path.c_str(), extension, true);
        // Paths collected before the error stay in list.
        if (rc != 0) return rc;
      }
    } else if (ExtensionEquals(e.name, extension)) {
      list.push_back(std::move(path));
    }
  }
  return 0;
}

bool FileExists(const char* pathOrPattern) {
  if (pathOrPattern == nullptr || *pathOrPattern == '\0') return false;
  const char* name = FileNameOfPath(pathOrPattern);
  if (std::strpbrk(name, "*?") == nullptr) return os::FindExistingPath(pathOrPattern).has_value();
  // Wildcards are looked for only in the last part of the path. Without a '/' the folder text is
  // empty and the current folder is searched.
  const std::string folderText(pathOrPattern, name - pathOrPattern);
  const auto folder = os::FindExistingPath(folderText.empty() ? "." : folderText);
  if (!folder) return false;
  std::error_code ec;
  fs::directory_iterator it(os::NativePath(*folder), ec);
  if (ec) return false;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) return false;
    // A name the program cannot hold is no match for its nearest letters.
    const auto held = os::ProgramPathOf(it->path().filename().string());
    if (held && os::WildcardMatch(name, *held)) return true;
  }
  return false;
}

int CreateFolderPath(const char* path) {
  std::string built;
  const char* p = path;
  while (*p != '\0') {
    const char* end = std::strchr(p, '/');
    const size_t len = end ? static_cast<size_t>(end - p) : std::strlen(p);
    // The '/' is put back before each part but the first. For "/a/b" the first part is empty, and
    // built then grows to "/a" and "/a/b".
    if (!built.empty() || p != path) built += '/';
    built.append(p, len);
    // An empty part (a leading '/' or a doubled one) names nothing to create.
    if (len > 0 && !FileExists(built.c_str())) {
      std::error_code ec;
      // Parents come before children, since create_directory makes one level only.
      fs::create_directory(os::NativePath(os::ResolvePath(built)), ec);
      if (ec) {
        if (ec.value() == ENOENT || ec.value() == ENOTDIR) return FOLDER_PATH_NOT_FOUND;
        if (ec.value() == EEXIST) return FOLDER_ALREADY_EXISTS;
        return ec.value();
      }
    }
    if (end == nullptr) break;
    p = end + 1;
  }
  return 0;
}

}  // namespace skx
