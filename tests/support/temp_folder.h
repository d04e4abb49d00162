// A fresh temporary folder for one test, removed with everything in it when
// the object goes. A folder that cannot be made throws, so the test fails
// with the reason instead of writing somewhere else.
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
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
};

}  // namespace skx::support
