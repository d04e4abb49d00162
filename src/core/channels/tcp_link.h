// The TCP side of channels: connecting as server or client, the socket
// worker, receiving, sending through a bounded queue, the reconnect timer
// and the start of the socket layer.
#pragma once

#include <memory>

#include "core/channels/channel.h"

namespace skx {

struct ChannelSession;

// 1 when sockets can be used (the first call prepares them), else 0.
int StartWinsock();

// The optional terminal-server set-up, then ConnectSocket; its result.
int ConnectTcpChannel(Channel* channel);

// Server: bound and listening; client: connected. 1 done, 0 failed.
int ConnectSocket(Channel* channel);

// The TCP worker's body: accepts (server), waits for data and posts a
// notification per read, sends what waits in the queue, notices a lost or
// silent peer. 1 when stopped, 0 when it
// ended after an error.
int SocketThread(Channel* channel, std::shared_ptr<ChannelSession> session);

// Bytes received, 0 when none are waiting, -1 on error or without connection.
// With connection, the number of the connection they came from.
int ReceiveSocket(ui::Window* window, char* buffer, int capacity, Channel* channel,
                  int32_t* connection = nullptr);

// Hands the bytes to the connection without waiting for the peer: what the
// socket does not take at once waits in the session's queue, in order, and
// the worker sends it as the peer reads. A write that would make more than
// the channel's sendQueueLimit wait ends the link (the peer does not read);
// a failed send ends the writing on the connection, so nothing more is sent
// until a reconnection, while the worker still hands on what the peer had
// sent before, to its last byte, and closes the socket after that.
// Always 1.
int SendSocket(Channel* channel, const void* bytes, int length);

// SendSocket on behalf of any thread: 0 when the session is detached,
// *cancelled is true (under the session's mutex), the connection is gone
// or, with a connection number other than 0, the channel carries another
// connection, and when the write ended the link. 1 when every byte was sent
// or waits for the connection.
int SendOnSession(Channel* channel, ChannelSession& session, const bool* cancelled,
                  const void* bytes, int length, int32_t connection = 0);

// The owner ends the current TCP connection (a peer that overran what this
// side holds for it, or stayed silent too long): the socket is closed and
// logged with the reason; a server takes the next peer, a client reconnects
// on its interval.
void DropChannelLink(Channel* channel, const char* why);

// Starts the owner's reconnect timer when the channel has an interval.
void StartReconnectTimer(Channel* channel);

// Stops the keep-alive thread and closes the channel's sockets. 0.
int CloseSocketChannel(Channel* channel);

// Sets the socket's keep-alive option. 1.
int EnableSocketKeepAlive(int socket);

}  // namespace skx
