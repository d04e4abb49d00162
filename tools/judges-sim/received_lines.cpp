/*
 * Cuts a byte stream into lines and writes them out escaped, keeping an unfinished line between
 * calls because one line may arrive over several reads.
 */
#include "received_lines.h"

#include "line_escapes.h"

namespace judges_sim {

void LineAssembler::Feed(std::string_view bytes, int ms, std::vector<ReceivedLine>* lines) {
  for (const char byte : bytes) {
    tail_ += byte;
    if (byte != '\n') continue;
    // "AB\r\n" shrinks from 4 bytes to 2, while "AB\n" keeps its LF.
    if (tail_.size() >= 2 && tail_[tail_.size() - 2] == '\r') tail_.resize(tail_.size() - 2);
    lines->push_back({ms, std::move(tail_)});
    // A moved-from string has no guaranteed content, so it is emptied before the next line.
    tail_.clear();
  }
}

bool Transcript::Write(const ReceivedLine& line) { return Put(line, ""); }

bool Transcript::WriteUnterminated(const ReceivedLine& line) { return Put(line, "!unterminated "); }

bool Transcript::Put(const ReceivedLine& line, const char* mark) {
  const std::string text = Escape(line.text);
  const int written = times_ ? std::fprintf(out_, "%d\t%s%s\n", line.ms, mark, text.c_str())
                             : std::fprintf(out_, "%s%s\n", mark, text.c_str());
  // Flushing makes a full disk show up at this line, not at a later one.
  return written >= 0 && std::fflush(out_) == 0;
}

}  // namespace judges_sim
