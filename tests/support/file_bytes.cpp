/*
 * Reads and writes whole files in binary mode, converting program-text paths to native ones at the
 * boundary. FolderContents walks a tree with native paths and converts only the names it returns.
 */
#include "support/file_bytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/os/paths.h"

namespace skx::support {

namespace {

std::string ReadNative(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A stream that did not open yields no characters, hence the empty text.
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

std::string ReadFileBytes(const std::string& path) { return ReadNative(os::NativePath(path)); }

void WriteFileBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(os::NativePath(path), std::ios::binary | std::ios::trunc);
  out << bytes;
  // A failed open, write or flush all leave the stream in a failed state, so this one check covers
  // them.
  if (!out.flush()) throw std::runtime_error("cannot write " + os::NativePath(path));
}

std::map<std::string, std::string> FolderContents(const std::string& folder) {
  const std::filesystem::path native = os::NativePath(folder);
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(native)) {
    const std::string name = os::ProgramPath(std::filesystem::relative(entry.path(), native).string());
    // Indexing alone creates the entry with empty bytes; the '/' tells an empty folder from an
    // empty file.
    if (entry.is_directory())
      contents[name + "/"];
    else
      contents[name] = ReadNative(entry.path());
  }
  return contents;
}

}  // namespace skx::support
