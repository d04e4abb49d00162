// Turns the bytes of one judges' system line into complete lines. Each line
// has its own assembler, so bytes of two lines never mix into one text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/net/serial_port.h"

namespace skx::run {

// Characters a received line may hold before its CR.
inline constexpr size_t JUDGES_LINE_CHARS = 101;

// True when the byte, following the unfinished text, can only be the first
// byte of a new line: a command letter after the beginning of a line whose
// fields are all numbers (G, M, K, KE, KM, KJ, F, L, R, Q, e: its command
// and at least one more character, all digits, signs, points or blanks),
// which holds no letter. Lines that carry letters (element codes, info
// marks, state letters) are never cut so.
[[nodiscard]] bool StartsNewLine(const std::string& text, char byte);

// The time the longest line with its line end takes on a serial line of
// these settings, in milliseconds, but never below JUDGES_LINE_STALL_MIN_MS.
inline constexpr uint32_t JUDGES_LINE_STALL_MIN_MS = 100;
[[nodiscard]] uint32_t SerialLineTimeMs(const net::SerialSettings& settings);

class LineAssembler {
 public:
  explicit LineAssembler(std::string label = "") : label_(std::move(label)) {}

  // Feeds received bytes. A CR completes the line, which goes to complete
  // without its line end and without a NUL that began it; an LF only ends
  // the text (a line ended by LF alone is never complete). A line longer
  // than JUDGES_LINE_CHARS is dropped whole, up to its end, and logged once.
  // An unfinished line into which a new line begins (StartsNewLine) is
  // dropped there, and logged; the new line goes on from that byte.
  void Feed(const char* bytes, size_t count,
            const std::function<void(const std::string&)>& complete);

  // Forgets a partly received line.
  void Reset();

  // Called before a Feed when the line stood still, inside the unfinished
  // line, for longer than a whole line takes (a serial line's sender that
  // stalled and then sends the line again whole): that unfinished line is
  // dropped, with a log line naming the stall of at least stallMs.
  void DropStalled(uint32_t stallMs);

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
