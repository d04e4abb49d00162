// A temporary folder removed with everything in it at the end of a test.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace skx::xml::test {

class TempFolder {
 public:
  TempFolder() {
    // mkdtemp replaces the six X characters in place, so it needs this writable copy of the name.
    std::string pattern = (std::filesystem::temp_directory_path() / "xmltest.XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) != nullptr ? pattern : std::string();
  }
  ~TempFolder() {
    // The error code keeps remove_all from throwing file system errors out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  void Write(const std::string& name, const std::string& bytes) const {
    // The stream is a temporary that closes at the end of the statement, so the bytes are written
    // out before a test reads the file.
    std::ofstream(File(name), std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

 private:
  std::string path_;
};

}  // namespace skx::xml::test
