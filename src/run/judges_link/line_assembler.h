// Turns the bytes of one judges' system line into complete lines. Each line
// has its own assembler, so bytes of two lines never mix into one text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace skx::run {

// Characters a received line may hold before its CR.
inline constexpr size_t JUDGES_LINE_CHARS = 101;

class LineAssembler {
 public:
  explicit LineAssembler(std::string label = "") : label_(std::move(label)) {}

  // Feeds received bytes. A CR completes the line, which goes to complete
  // without its line end and without a NUL that began it; an LF only ends
  // the text (a line ended by LF alone is never complete). A line longer
  // than JUDGES_LINE_CHARS is dropped whole, up to its end, and logged once.
  void Feed(const char* bytes, size_t count,
            const std::function<void(const std::string&)>& complete);

  // Forgets a partly received line.
  void Reset();

  // Called before each Feed with the number of the connection the bytes
  // came from (Channel::connection): the unfinished line of a connection
  // that ended dies with it and never joins the next one's first line. True
  // when the connection is a new one.
  bool Follow(int32_t connection);

 private:
  std::string label_;
  std::string text_;
  bool overlong_ = false;
  int32_t connection_ = 0;
};

}  // namespace skx::run
