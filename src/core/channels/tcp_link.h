// The TCP side of channels: connecting as server or client, the socket
// worker, receiving, sending with the program's retry policy, the reconnect
// timer and the start of the socket layer.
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
// notification per read, notices a lost peer. 1 when stopped, 0 when it
// ended after an error.
int SocketThread(Channel* channel, std::shared_ptr<ChannelSession> session);

// Bytes received, 0 when none are waiting, -1 on error or without connection.
int ReceiveSocket(ui::Window* window, char* buffer, int capacity, Channel* channel);

// Sends as [General] BlockSocketMode says; a failure closes the data socket
// so that nothing more is sent until a reconnection. Always 1.
int SendSocket(Channel* channel, const void* bytes, int length);

// SendSocket on behalf of a thread of the session: it gives up as soon as
// the session is detached or *cancelled turns true (under the session's
// mutex), and, with a connection number other than 0, as soon as the
// channel carries another connection. 1 when every byte went out, 0 when
// they did not.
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
