// A channel: one configured byte link to an outside system - a serial port,
// a TCP client or a TCP server - described by one named section of the INI
// file. Owners keep their channels in fixed arrays; the layer moves bytes
// only, framing belongs to the owners.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/net/serial_port.h"
#include "platform/net/socket_address.h"

namespace skx::ui {
struct Window;
}

namespace skx {

// The message a channel's worker posts to the owner window when data is
// waiting (lParam: the Channel).
inline constexpr unsigned MSG_COMM_NOTIFY = 0x0044;
// The owner window's timer that asks for a reconnection.
inline constexpr uint32_t RECONNECT_TIMER_ID = 11;

// Bytes a TCP channel keeps for a peer that is slower than the writers
// (room for the largest message of any owner and more): a write that would
// make more wait ends the link, the peer does not read. A single write of
// any size is taken when nothing waits.
inline constexpr uint32_t CHANNEL_SEND_QUEUE_LIMIT = 32u << 20;

// Called on the user-interface thread with (owner window, MSG_COMM_NOTIFY,
// 0, the Channel); the result is not used.
using ChannelReceiveCallback = intptr_t (*)(ui::Window* window, unsigned message, uintptr_t wParam,
                                            intptr_t lParam);

// A word that one thread writes and another reads. Copying takes a snapshot,
// so a record holding some can still be cleared by assignment.
class SharedWord {
 public:
  SharedWord(int32_t value = 0) : value_(value) {}
  SharedWord(const SharedWord& other) : value_(other.load()) {}
  SharedWord& operator=(const SharedWord& other) {
    store(other.load());
    return *this;
  }
  SharedWord& operator=(int32_t value) {
    store(value);
    return *this;
  }
  operator int32_t() const { return load(); }
  int32_t load() const { return value_.load(std::memory_order_acquire); }
  void store(int32_t value) { value_.store(value, std::memory_order_release); }

 private:
  std::atomic<int32_t> value_;
};

// A connection number that no channel of this process has had before.
int32_t NewConnectionNumber();

struct ChannelSession;  // the threads of an open channel (channel_session.h)

// The session of a channel, exchanged as a whole so that a sending thread
// never sees it half replaced by a close on the user-interface thread.
class SessionRef {
 public:
  SessionRef() = default;
  SessionRef(const SessionRef& other) : value_(other.get()) {}
  SessionRef& operator=(const SessionRef& other) {
    set(other.get());
    return *this;
  }
  std::shared_ptr<ChannelSession> get() const { return value_.load(); }
  void set(std::shared_ptr<ChannelSession> session) { value_.store(std::move(session)); }

 private:
  std::atomic<std::shared_ptr<ChannelSession>> value_;
};

struct Channel {
  int32_t portHandle = -1;  // open serial port; -1 when closed
  int32_t portNumber = 0;   // "Portnum": COM port, or the terminal-server line
  uint8_t inUse = 0;
  uint8_t osisInterface = 0;  // written by the live feed
  SessionRef session;         // worker and keep-alive threads; empty when closed
  ChannelReceiveCallback receiveCallback = nullptr;
  ui::Window* ownerWindow = nullptr;
  uint32_t displayId = 0;
  uint32_t openCount = 0;  // sessions opened so far; tells stale notifications apart
  SharedWord running;      // 1 while the worker thread is to keep running
  net::SerialSettings serialSettings;
  SharedWord connected;  // TCP: the data socket may be written
  uint32_t reconnectInterval = 0;
  // A server drops a peer it has heard nothing from (no byte, and no
  // acknowledgement of what was sent to it) for this many milliseconds; 0
  // never ("IdleTimeout").
  uint32_t idleTimeout = 0;
  uint32_t sendQueueLimit = CHANNEL_SEND_QUEUE_LIMIT;
  // A serial channel's owner that wants to know when the line stood still
  // between two reads sets this (milliseconds; 0 = not watched): after each
  // read the worker waits that long for the next byte, and a line that
  // stayed silent so long is reported with the bytes read next.
  uint32_t pauseWatchMs = 0;
  // RECONNECT_TIMER_ID once a reconnect timer was asked for, by whichever
  // thread saw the link go.
  SharedWord reconnectTimerId;
  // A client's connects that failed, and whether its link was lost, since it
  // was last linked: its next connection says that it is linked again.
  uint32_t failedConnects = 0;
  uint32_t linkLost = 0;
  uint32_t isServer = 0;
  uint32_t tcpPort = 0;
  uint32_t configTermServer = 0;
  net::SocketAddress peerAddress;  // a client's server; a server's last accepted client
  net::SocketAddress bindAddress;
  int32_t listenSocket = -1;
  SharedWord dataSocket = -1;
  char section[64] = "";
  char alias[64] = "";
  char configs[256] = "";
  std::string devicePath;     // "Device", whole: serial device, else /dev/ttyS<Portnum-1>
  std::string deviceRefusal;  // why "Device" cannot be used, naming the key: nothing is opened
  std::string
      allowedPeers;   // "AllowedPeers" at any length: addresses a server accepts; empty = any
  SharedWord linkUp;  // 1 while a TCP connection is established
  // The stream the channel carries now: a new number, unique in the process,
  // for every accepted or connected socket and every opened serial port. A
  // reader that sees it change starts afresh (NewConnectionNumber).
  SharedWord connection;
  int32_t osisPrivate = 0;
  int32_t osisIndex = 0;
  uint32_t osisKeepAlive = 0;
};

}  // namespace skx
