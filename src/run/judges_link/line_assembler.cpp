/*
 * Cuts a stream of bytes into lines ended by CR, one byte at a time, and keeps the unfinished text
 * between calls. Follow and DropStalled throw away stale text and so have to run before the Feed
 * that brings the next bytes; Feed itself drops text that grows too long or into which a new
 * command begins. While the over-long flag is set the text stays empty, and the next CR or LF
 * clears the flag.
 */
#include "run/judges_link/line_assembler.h"

#include <algorithm>
#include <cstring>

#include "core/log/log.h"

namespace skx::run {

namespace {

constexpr const char* kNumberLineCommands = "GMKFLRQe";
constexpr const char* kCommandLetters = "EeIRGMKVQFL?sZX";
constexpr const char* kDeductionSecondLetters = "EMJ";
constexpr const char* kNumberCharacters = "0123456789+-. ";

// strchr also finds the terminator of the letters, so without the first test a NUL byte would
// belong to every set.
bool OneOf(char byte, const char* letters) {
  return byte != '\0' && std::strchr(letters, byte) != nullptr;
}

}  // namespace

bool StartsNewLine(const std::string& text, char byte) {
  if (!OneOf(byte, kCommandLetters)) return false;
  const size_t from = !text.empty() && text[0] == '\0' ? 1 : 0;
  if (text.size() <= from || !OneOf(text[from], kNumberLineCommands)) return false;
  size_t fields = from + 1;
  // "KE" followed by 'M' is not cut, because no field has begun yet, but "KE1" followed by 'M' is.
  if (text[from] == 'K' && text.size() > fields && OneOf(text[fields], kDeductionSecondLetters))
    ++fields;
  // The command alone may still be followed by anything; what follows it
  // must be what such a line holds, or the text is no line begun anyway.
  if (text.size() <= fields) return false;
  for (size_t i = fields; i < text.size(); ++i)
    if (!OneOf(text[i], kNumberCharacters)) return false;
  return true;
}

uint32_t SerialLineTimeMs(const net::SerialSettings& settings) {
  const uint32_t bits = 1u + (settings.byteSize > 0 ? settings.byteSize : 8u) +
                        (settings.parity != net::kParityNone ? 1u : 0u) +
                        (settings.stopBits == net::kTwoStopBits ? 2u : 1u);
  const uint32_t baud = settings.baudRate > 0 ? static_cast<uint32_t>(settings.baudRate) : 9600u;
  const uint32_t chars = static_cast<uint32_t>(JUDGES_LINE_CHARS) + 2u;
  // Rounded up: 103 characters of 10 bits at 9600 baud take 108 ms, while at 19200 baud they take
  // 54 ms and the minimum of 100 applies.
  return std::max(JUDGES_LINE_STALL_MIN_MS, (chars * bits * 1000u + baud - 1u) / baud);
}

void LineAssembler::Feed(const char* bytes, size_t count,
                         const std::function<void(const std::string&)>& complete) {
  for (size_t i = 0; i < count; ++i) {
    const char b = bytes[i];
    if (b == '\r' || b == '\n') {
      const bool dropped = overlong_;
      std::string line;
      // The member is emptied before the callback runs, so the next byte starts a fresh line.
      line.swap(text_);
      overlong_ = false;
      // In a CR LF pair the CR has already delivered the line, and the LF ends an empty text here.
      // A CR with nothing before it delivers an empty line.
      if (dropped || b != '\r') continue;
      if (!line.empty() && line[0] == '\0') line.erase(0, 1);
      complete(line);
      continue;
    }
    if (overlong_) continue;
    // Tested before the length, so a command letter arriving after a full numeric text starts its
    // own line instead of being passed over with it.
    if (StartsNewLine(text_, b)) {
      LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0,
                 "IRJudge: %s: unfinished line dropped, a new line began in it: >%.40s<",
                 label_.c_str(), text_.c_str());
      text_.clear();
    }
    if (text_.size() >= JUDGES_LINE_CHARS) {
      // Keeping the tail of such a line would apply a fragment as a command.
      LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0,
                 "IRJudge: %s: line longer than %zu characters dropped: >%.40s...<", label_.c_str(),
                 JUDGES_LINE_CHARS, text_.c_str());
      overlong_ = true;
      text_.clear();
      continue;
    }
    text_.push_back(b);
  }
}

bool LineAssembler::Follow(int32_t connection) {
  if (connection == connection_) return false;
  if (!text_.empty()) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0,
               "IRJudge: %s: unfinished line dropped, its connection ended: >%.40s<",
               label_.c_str(), text_.c_str());
  }
  // The over-long flag goes too, or the first line of the new connection would be skipped.
  Reset();
  connection_ = connection;
  return true;
}

void LineAssembler::DropStalled(uint32_t stallMs) {
  if (!text_.empty()) {
    LogMessage(0, LOG_GROUP_WINDOW, LOG_PROBLEM, 0,
               "IRJudge: %s: unfinished line dropped, the line stood still inside it longer "
               "than a line takes (%u ms): >%.40s<",
               label_.c_str(), stallMs, text_.c_str());
  }
  // An over-long line is still passed over up to its end.
  text_.clear();
}

void LineAssembler::Reset() {
  text_.clear();
  overlong_ = false;
}

}  // namespace skx::run
