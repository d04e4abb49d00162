// TCP sockets on POSIX. Every function that fails returns -1 (or false) and
// leaves the mapped error as the thread's last socket error (socket_error.h).
// Sockets are plain descriptors; kNoSocket marks none.
#pragma once

#include "platform/net/socket_address.h"

namespace skx::net {

inline constexpr int kNoSocket = -1;

// Sockets and writes on them never raise SIGPIPE: a send to a closed peer
// fails with an error instead. Idempotent.
void IgnoreBrokenPipes();

int OpenTcpSocket();
void CloseSocket(int socket);

// Closes a connected socket so that what was sent still arrives: data the
// peer sent and nobody read would otherwise turn the close into a reset,
// which throws away what is still on its way.
void CloseConnection(int socket);

// Closes a connection at once with a reset: what waits to be sent to the
// peer is thrown away (a peer that stopped reading).
void AbortConnection(int socket);

bool EnableKeepAliveOption(int socket);
bool SetNonBlocking(int socket);

// Binds (reusing a port whose old connections linger in TIME_WAIT, so a
// server can be restarted at once) and listens.
bool BindSocket(int socket, const SocketAddress& address);
bool ListenOnSocket(int socket, int backlog);

// The accepted socket and the peer's address; -1 when none could be taken
// (10035 on a non-blocking socket with nobody waiting).
int AcceptConnection(int listenSocket, SocketAddress* peer);

// The local port a socket is bound to, 0 when unknown.
int LocalPort(int socket);

// Blocking connect.
bool ConnectTo(int socket, const SocketAddress& address);

// Connect on a non-blocking socket: 1 connected, 0 under way (the socket
// becomes writable when it is done), -1 failed.
int StartConnect(int socket, const SocketAddress& address);

// Waits up to timeoutMs for a connect under way; true when it succeeded.
bool FinishConnect(int socket, int timeoutMs);

// Waits up to timeoutMs until the socket can take more bytes (or has an
// error to report); false when the time ran out (10035) or the wait failed.
bool WaitWritable(int socket, int timeoutMs);

// Bytes sent (possibly fewer than length), or -1.
int SendBytes(int socket, const void* bytes, int length);

// Bytes received (0 = the peer closed), or -1.
int ReceiveBytes(int socket, void* buffer, int capacity);

// Looks at the next byte without taking it: 1 a byte is there, 0 the peer
// closed, -1 error (10035 when nothing is waiting).
int PeekByte(int socket);

// Bytes that can be read without waiting, or -1.
int BytesWaiting(int socket);

// Bytes handed to a connected socket that the peer has not acknowledged
// yet, or -1.
int BytesUnacknowledged(int socket);

}  // namespace skx::net
