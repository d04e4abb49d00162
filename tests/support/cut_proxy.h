// cut-proxy started by a test in the background between a client and the
// port it means to reach (see tools/cut-proxy): it cuts the n-th connection
// after the n-th count of cuts bytes from the server side. Its port, pid
// and standard error go to proxy.port, proxy.pid and proxy.err in the
// folder; it is killed with the object.
#pragma once

#include <string>

namespace skx::support {

class CutProxy {
 public:
  CutProxy(const std::string& folder, int target, const std::string& cuts);
  ~CutProxy();
  CutProxy(const CutProxy&) = delete;
  CutProxy& operator=(const CutProxy&) = delete;
  // The port it listens on; 0 when it did not come up.
  int port() const { return port_; }

 private:
  int port_ = 0;
  int pid_ = 0;
};

}  // namespace skx::support
