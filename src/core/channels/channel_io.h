// Opening, reading, writing and closing channels. Every open channel has one
// worker thread that waits for incoming data and posts MSG_COMM_NOTIFY to
// the owner window; the owner's procedure hands the message to
// DispatchChannelNotify, which calls the channel's receive callback on the
// user-interface thread, and the callback reads with ReadChannel. Writes may
// come from any thread.
#pragma once

#include <cstdint>
#include <memory>

#include "core/channels/channel.h"

namespace skx {

struct ChannelSession;

// Opens the port or the TCP link and starts the worker. 1 open, 0 failed.
int OpenChannel(Channel* channel);

// Stops the worker and closes the port or sockets. When it returns, no
// notification of this channel is handed to its callback any more. 0.
int CloseChannel(Channel* channel);

// Bytes read (0 = nothing there), -1 on a TCP error or without connection.
// The window is not used. With connection, the number of the connection
// the bytes came from (Channel::connection, taken with them) goes there.
// With afterPause, whether a serial line with a pauseWatchMs stood silent
// for at least that long after the last read that returned bytes, before
// the ones read now (false for TCP and when nothing is read).
int ReadChannel(ui::Window* window, char* buffer, int capacity, Channel* channel,
                int32_t* connection = nullptr, bool* afterPause = nullptr);

// True from the owner's OpenChannel, whether it succeeded or not, until its
// CloseChannel: the owner wants the link, up or not.
bool ChannelWanted(const Channel* channel);

// For an owner's reconnect timer: a TCP client channel that is wanted but
// has no connection (it lost it, or the last attempt failed) is closed and
// opened again. True when it was.
bool ReopenLostClient(Channel* channel);

// True when received bytes wait to be read (the worker notifies for them
// after the next read).
[[nodiscard]] bool ChannelHasData(Channel* channel);

// Writes; a channel that is not open drops the bytes. Always 1.
int WriteChannel(Channel* channel, const void* bytes, int length);
// As WriteChannel, for owners that keep what did not go out: true when
// every byte was handed to the connection (sent, or waiting in its queue for
// the peer to read) or to the serial port. With a
// connection number other than 0 the bytes go only to that connection
// (Channel::connection); false once the channel carries another.
[[nodiscard]] bool WriteChannelChecked(Channel* channel, const void* bytes, int length,
                                       int32_t connection = 0);
int WriteChannelChar(Channel* channel, char byte);
// The text one byte per write, as one frame. Always 1.
int WriteChannelText(Channel* channel, const char* text);

// For the owner window's procedure on MSG_COMM_NOTIFY: calls the channel's
// receive callback with (window, MSG_COMM_NOTIFY, 0, lParam), unless the
// notification belongs to a session that has been closed since. 1 when the
// callback ran.
intptr_t DispatchChannelNotify(ui::Window* window, unsigned message, uintptr_t wParam,
                               intptr_t lParam);

// Held while an owner writes a frame in several calls: no other thread's
// write (the keep-alive byte included) lands inside it.
class ChannelFrameGuard {
 public:
  explicit ChannelFrameGuard(Channel* channel);
  ~ChannelFrameGuard();
  ChannelFrameGuard(const ChannelFrameGuard&) = delete;
  ChannelFrameGuard& operator=(const ChannelFrameGuard&) = delete;

 private:
  std::shared_ptr<ChannelSession> session_;
};

// The worker's body: a TCP channel runs SocketThread, a serial one waits for
// received bytes.
void ChannelThread(Channel* channel, std::shared_ptr<ChannelSession> session);

}  // namespace skx
