// The texts of socket errors as the channel logs show them.
#pragma once

namespace skx {

// The text of a socket error number (platform/net/socket_error.h); "" for a
// number without one. The buffer is shared: the next call overwrites it.
const char* WinsockErrorText(int code);

}  // namespace skx
