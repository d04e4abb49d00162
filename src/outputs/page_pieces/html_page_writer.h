// The classic HTML pages are written piece by piece: each piece is formatted
// into one line buffer of 1,024 bytes (cut at 1,023) and appended to the page.
// The finished page replaces the old file in one step (a temporary file
// beside it renamed over it), so a browser or an upload that reads the file
// while a new page is made sees the old page or the new one, never a part.
#pragma once

#include <cstdio>
#include <string>

namespace skx::outputs {

inline constexpr size_t HTML_LINE_SIZE = 1024;

class HtmlPageWriter {
 public:
  HtmlPageWriter() = default;
  ~HtmlPageWriter() { Close(); }
  HtmlPageWriter(const HtmlPageWriter&) = delete;
  HtmlPageWriter& operator=(const HtmlPageWriter&) = delete;

  // Starts a page for the file; false when its folder cannot take the file.
  // Either failure is logged as an error that names the page. An empty path
  // (a folder refused where it was read, which said why) fails unsaid.
  [[nodiscard]] bool Open(const std::string& path);
  // Puts the page in place of the file; false when it could not be written
  // (the old file then stays as it was).
  bool Close();
  bool is_open() const { return open_; }

  // Appends one piece; returns its byte count (0 while no page is open).
  size_t Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
  size_t last_piece_bytes() const { return last_; }

 private:
  std::string native_;
  std::string page_;
  char line_[HTML_LINE_SIZE] = {};
  size_t last_ = 0;
  bool open_ = false;
};

}  // namespace skx::outputs
