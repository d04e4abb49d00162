// Received bytes cut into lines, and the transcript they are written to.
// A line ends at LF; when CR LF ends it, the pair is the line end and not
// part of the text, so every other framing (LF alone, a stray CR) stays
// visible in the text and fails an exact expectation.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace judges_sim {

struct ReceivedLine {
  int ms = 0;        // when its last byte came, from the moment the link stood
  std::string text;  // bytes, without a CR LF line end
};

class LineAssembler {
 public:
  // Appends bytes received at ms; the lines they complete go to *lines.
  void Feed(std::string_view bytes, int ms, std::vector<ReceivedLine>* lines);
  // Bytes after the last line end.
  const std::string& Tail() const { return tail_; }

 private:
  std::string tail_;
};

// One transcript line per received line: "ms<TAB>text", or the text alone
// when times are left out (golden files), the text escaped (line_escapes.h).
// A line the peer left unfinished when it closed the link is written with
// the mark "!unterminated " before its text; a judges' system line never
// begins with '!'.
class Transcript {
 public:
  Transcript(FILE* out, bool times) : out_(out), times_(times) {}
  // False when the file cannot take it.
  [[nodiscard]] bool Write(const ReceivedLine& line);
  [[nodiscard]] bool WriteUnterminated(const ReceivedLine& line);

 private:
  [[nodiscard]] bool Put(const ReceivedLine& line, const char* mark);

  FILE* out_;
  bool times_;
};

}  // namespace judges_sim
