// Collects libxml2's error reports on this thread while an operation runs,
// so that they reach our log as a reason text and never the terminal.
#pragma once

#include <string>

namespace skx::xml {

class XmlErrorCapture {
 public:
  XmlErrorCapture();
  ~XmlErrorCapture();
  XmlErrorCapture(const XmlErrorCapture&) = delete;
  XmlErrorCapture& operator=(const XmlErrorCapture&) = delete;

  // The first error reported (warnings are ignored), without its line end;
  // empty when none was reported.
  const std::string& FirstError() const { return first_; }
  bool HasError() const { return !first_.empty(); }

  // Called by the libxml2 handler; public so the handler can reach it.
  void Report(int level, const char* message);

 private:
  std::string first_;
  void* savedHandler_;
  void* savedContext_;
};

}  // namespace skx::xml
