// The classic HTML pages are written piece by piece: each piece is formatted
// into one line buffer of 1,024 bytes (cut at 1,023) and appended to the open
// file at once, so nothing is held back between pieces.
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

  // Creates (or empties) the file; false when it cannot be written.
  [[nodiscard]] bool Open(const std::string& path);
  // False when a piece could not be written completely.
  bool Close();
  bool is_open() const { return file_ != nullptr; }

  // Appends one piece; returns its byte count (0 while no file is open).
  size_t Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
  size_t last_piece_bytes() const { return last_; }

 private:
  std::FILE* file_ = nullptr;
  char line_[HTML_LINE_SIZE] = {};
  size_t last_ = 0;
  bool failed_ = false;
};

}  // namespace skx::outputs
