// What the threads of one open channel share with the user-interface thread.
// CloseChannel may have to leave a thread behind (one that waits for the
// operator to close an error box); such a thread keeps the session alive but
// finds it detached, and from then on touches neither the channel record nor
// its descriptors. Every use of the record's descriptors and every thread's
// access to the record therefore happens under `mutex` after a check of
// `attached`.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/net/socket_address.h"
#include "platform/net/wake_event.h"

namespace skx {

struct KeepAliveRun {
  std::thread thread;
  bool stop = false;  // under the session's mutex
  bool ended = false;
};

struct ChannelSession {
  std::mutex mutex;
  std::condition_variable changed;  // a thread ended, or a stop was asked for
  bool attached = true;
  // One writer at a time, for whole frames (ChannelFrameGuard).
  std::recursive_mutex writeLock;
  net::WakeEvent wake;
  // The worker looks for data only while armed; a notification disarms it
  // and the owner's next read arms it again.
  std::atomic<bool> armed{true};
  // When the peer was last heard from (monotonic milliseconds): bytes came,
  // or it connected.
  std::atomic<int64_t> lastHeardMs{0};
  // Bytes written for connection `outgoingConnection` that its socket has
  // not taken yet, in order, from `outgoingFrom` on: writers never wait for
  // the peer, the worker hands these on as the socket takes more.
  std::string outgoing;
  size_t outgoingFrom = 0;
  int32_t outgoingConnection = 0;
  long outgoingWaits = 0;  // times the waiting bytes met a full socket
  // The connection a send failed on: nothing more is written to it, and
  // the worker reads it to its end before it closes the socket (0: none).
  int32_t writingEnded = 0;
  // Bytes the connection's socket took, and how many of them the peer had
  // acknowledged when the worker last looked: an acknowledgement is word
  // from the peer as much as a byte it sends.
  uint64_t handedBytes = 0;
  uint64_t acknowledgedBytes = 0;
  // Serial pauses (Channel::pauseWatchMs), under `mutex`: the reads so
  // far, and whether the line stood silent for the watched time since the
  // last read that returned bytes.
  uint32_t reads = 0;
  bool pauseSeen = false;
  // Rounds the worker made while a link was up (tests wait for one).
  std::atomic<uint32_t> rounds{0};
  // A server's allowed peer that came while another held the link, served
  // next (-1: none).
  int waitingSocket = -1;
  net::SocketAddress waitingPeer;
  std::thread worker;
  bool workerEnded = false;
  std::shared_ptr<KeepAliveRun> keepAlive;
};

// Waits up to waitMs for *ended (under the session's mutex), then joins the
// thread or leaves it detached.
void FinishThread(ChannelSession& session, std::thread& thread, const bool& ended, int waitMs);

}  // namespace skx
