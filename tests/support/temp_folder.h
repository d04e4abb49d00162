// A fresh temporary folder for one test, removed with everything in it when
// the object goes. A folder that cannot be made throws, so the test fails
// with the reason instead of writing somewhere else.
//
// Its paths are program text, as the program holds every path (Windows-1252;
// see platform/os/paths.h): hand them to the program as they are, and to the
// file system, the shell or another process through their native spelling
// (Native, os::NativePath, ShellPath). The folder's own name holds "é", so a
// path used on the wrong side is found by every test that uses it.
#pragma once

#include <string>

namespace skx::support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // The path of name inside the folder.
  std::string File(const std::string& name) const;
  // The native spelling of the folder (name empty) or of name inside it.
  std::string Native(const std::string& name = "") const;
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace skx::support
