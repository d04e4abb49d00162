#include "run/judges_link/line_assembler.h"

#include "core/log/log.h"

namespace skx::run {

void LineAssembler::Feed(const char* bytes, size_t count,
                         const std::function<void(const std::string&)>& complete) {
  for (size_t i = 0; i < count; ++i) {
    const char b = bytes[i];
    if (b == '\r' || b == '\n') {
      const bool dropped = overlong_;
      std::string line;
      line.swap(text_);
      overlong_ = false;
      if (dropped || b != '\r') continue;
      if (!line.empty() && line[0] == '\0') line.erase(0, 1);
      complete(line);
      continue;
    }
    if (overlong_) continue;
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
  Reset();
  connection_ = connection;
  return true;
}

void LineAssembler::Reset() {
  text_.clear();
  overlong_ = false;
}

}  // namespace skx::run
