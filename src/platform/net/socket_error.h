// Error numbers of socket calls. The channel layer logs and compares the
// numbers its design was written with (10035 "would block" and the rest), so
// every failing call of this folder leaves the system's error mapped onto
// them as the calling thread's last socket error.
#pragma once

namespace skx::net {

inline constexpr int kErrWouldBlock = 10035;
inline constexpr int kErrNotSocket = 10038;
inline constexpr int kErrAddressInUse = 10048;
inline constexpr int kErrAddressNotAvailable = 10049;
inline constexpr int kErrNetworkDown = 10050;
inline constexpr int kErrNetworkUnreachable = 10051;
inline constexpr int kErrNetworkReset = 10052;
inline constexpr int kErrConnectionAborted = 10053;
inline constexpr int kErrConnectionReset = 10054;
inline constexpr int kErrNoBufferSpace = 10055;
inline constexpr int kErrAlreadyConnected = 10056;
inline constexpr int kErrNotConnected = 10057;
inline constexpr int kErrShutdown = 10058;
inline constexpr int kErrTimedOut = 10060;
inline constexpr int kErrConnectionRefused = 10061;
inline constexpr int kErrHostDown = 10064;
inline constexpr int kErrHostUnreachable = 10065;
inline constexpr int kErrHostNotFound = 11001;

// The number for a system error (errno). Errors without a counterpart keep
// their system number, which is small and so never mistaken for one above.
int SocketErrorFromErrno(int systemError);

// The last socket error of the calling thread, 0 when none was recorded.
int LastSocketError();
void SetLastSocketError(int code);

// Records SocketErrorFromErrno(errno) and returns it.
int RecordErrno();

}  // namespace skx::net
