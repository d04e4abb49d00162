#include "core/util/text_files.h"

#include <cstring>
#include <string>

#include "platform/os/paths.h"

namespace skx {
namespace {

// Files the program names are found whatever the case of their existing
// spelling; a new file gets the spelling given.
std::FILE* OpenFile(const char* path, const char* mode) {
  return std::fopen(os::NativePath(os::ResolvePath(path)).c_str(), mode);
}

}  // namespace

int CopyTextFile(const char* sourcePath, const char* targetPath, int append) {
  std::FILE* source = OpenFile(sourcePath, "r");
  if (source == nullptr) return 0;
  std::FILE* target = OpenFile(targetPath, append == 1 ? "a+" : "w");
  if (target == nullptr) {
    std::fclose(source);
    return 0;
  }
  // Pieces of at most 254 characters, written as read (never as a format).
  char piece[255];
  while (std::fgets(piece, sizeof piece, source) != nullptr) {
    std::fwrite(piece, 1, std::strlen(piece), target);
  }
  std::fclose(source);
  std::fclose(target);
  return 1;
}

int WriteTextFile(const char* text, const char* path, const char* mode) {
  std::FILE* file = OpenFile(path, mode);
  if (file == nullptr) return 0;
  if (text != nullptr) std::fwrite(text, 1, std::strlen(text), file);
  std::fclose(file);
  return 1;
}

int WriteFileRaw(std::FILE* file, const void* data, size_t count, size_t* written) {
  const size_t n = file ? std::fwrite(data, 1, count, file) : 0;
  if (written != nullptr) *written = n;
  return n == count ? 1 : 0;
}

int ReadFileLine(std::FILE* file, char* target, size_t maximum, size_t* count) {
  size_t n = 0;
  int result = -1;
  for (;;) {
    const int c = std::fgetc(file);
    if (c == EOF) break;
    if (c == '\r') continue;
    if (c == '\n') {
      result = 0;
      break;
    }
    if (n < maximum) target[n++] = static_cast<char>(c);
  }
  target[n] = '\0';
  if (count != nullptr) *count = n;
  return result;
}

}  // namespace skx
