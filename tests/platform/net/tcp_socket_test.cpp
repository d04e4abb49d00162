/*
 * Exercises the socket functions over the loopback interface, with client and server in one
 * thread. This works because the system completes a connection into the listening queue before it
 * is accepted. A failing call is followed at once by LastSocketError, which gives the reason in
 * the numbers that SocketErrorFromErrno maps to. Waiting goes through WaitForEvent, which watches
 * a socket and a WakeEvent together so that another thread can end the wait.
 */
#include "platform/net/tcp_socket.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/net/socket_error.h"
#include "platform/net/wake_event.h"

namespace skx::net {
namespace {

// Takes the port in host order and stores it in network order. Port 0 lets the system choose a
// free one when the address is bound.
SocketAddress Loopback(int port) {
  SocketAddress address;
  address.family = kFamilyInet;
  address.port = PortToNetwork(port);
  EXPECT_TRUE(ParseDottedAddress("127.0.0.1", &address.address));
  return address;
}

// A listening socket on a port the system chose.
struct Listener {
  int socket = OpenTcpSocket();
  int port = 0;
  Listener() {
    EXPECT_TRUE(BindSocket(socket, Loopback(0)));
    EXPECT_TRUE(ListenOnSocket(socket, 5));
    // The chosen port is known only after the bind, so it is read back here for clients to connect
    // to.
    port = LocalPort(socket);
  }
  ~Listener() { CloseSocket(socket); }
};

TEST(SocketError, MapsSystemErrorsOntoTheChannelNumbers) {
  const struct {
    int system;
    int code;
  } cases[] = {{EAGAIN, 10035},       {EINPROGRESS, 10035},  {EBADF, 10038},    {ENOTSOCK, 10038},
               {EADDRINUSE, 10048},   {ECONNRESET, 10054},   {EPIPE, 10058},    {ETIMEDOUT, 10060},
               {ECONNREFUSED, 10061}, {EHOSTUNREACH, 10065}, {EDEADLK, EDEADLK}};
  // EDEADLK stands for the errors without a mapping: they come back unchanged.
  for (const auto& c : cases) EXPECT_EQ(SocketErrorFromErrno(c.system), c.code) << c.system;
}

TEST(SocketAddress, DottedFormsAndNames) {
  uint32_t address = 0;
  EXPECT_TRUE(ParseDottedAddress("10.1.2.3", &address));
  SocketAddress a;
  a.address = address;
  EXPECT_EQ(DottedAddress(a), "10.1.2.3");
  EXPECT_EQ(DottedAddress(SocketAddress{}), "0.0.0.0");
  // All four parts are required, although the classic inet_aton would accept this short form.
  EXPECT_FALSE(ParseDottedAddress("10.1.2", &address));
  EXPECT_FALSE(ParseDottedAddress("host", &address));

  SocketAddress resolved;
  EXPECT_TRUE(ResolveHostName("localhost", &resolved));
  EXPECT_EQ(resolved.family, kFamilyInet);
  EXPECT_EQ(DottedAddress(resolved), "127.0.0.1");
  // The .invalid domain is reserved and never resolves.
  EXPECT_FALSE(ResolveHostName("no-such-host.invalid", &resolved));
  EXPECT_EQ(LastSocketError(), kErrHostNotFound);
}

TEST(TcpSocket, LoopbackExchangePeekAndPeerClose) {
  // Without this, the writes to the closed peer further down would raise SIGPIPE and end the test
  // process.
  IgnoreBrokenPipes();
  Listener server;
  const int client = OpenTcpSocket();
  ASSERT_TRUE(ConnectTo(client, Loopback(server.port)));
  SocketAddress peer;
  const int accepted = AcceptConnection(server.socket, &peer);
  ASSERT_GE(accepted, 0);
  EXPECT_EQ(DottedAddress(peer), "127.0.0.1");
  ASSERT_TRUE(SetNonBlocking(accepted));

  EXPECT_EQ(PeekByte(accepted), -1);
  EXPECT_EQ(LastSocketError(), kErrWouldBlock);

  ASSERT_EQ(SendBytes(client, "abc", 3), 3);
  WakeEvent wake;
  int events = 0;
  ASSERT_EQ(WaitForEvent(accepted, kEventReadable, wake, 5000, &events), WaitResult::Ready);
  EXPECT_EQ(PeekByte(accepted), 1);
  // The count is still 3, so the peek did not consume the byte it saw.
  EXPECT_EQ(BytesWaiting(accepted), 3);
  char buffer[8] = {};
  EXPECT_EQ(ReceiveBytes(accepted, buffer, sizeof buffer), 3);
  EXPECT_STREQ(buffer, "abc");

  CloseSocket(client);
  // A close by the peer also makes the socket readable; the peek then returns 0, unlike the -1 for
  // no data yet.
  ASSERT_EQ(WaitForEvent(accepted, kEventReadable, wake, 5000, &events), WaitResult::Ready);
  EXPECT_EQ(PeekByte(accepted), 0);
  // Writing to the closed peer fails with an error, never a signal.
  int result = 0;
  // The first send can still succeed, because the system learns that the peer is gone only from
  // its reply. Hence the repeats.
  for (int i = 0; i < 100 && result >= 0; ++i) result = SendBytes(accepted, "x", 1);
  EXPECT_EQ(result, -1);
  EXPECT_TRUE(LastSocketError() == kErrShutdown || LastSocketError() == kErrConnectionReset);
  CloseSocket(accepted);
}

TEST(TcpSocket, RefusedConnectsBlockingAndNot) {
  int port;
  {
    // The listener closes at the end of this block, which leaves a port number where nobody
    // listens.
    Listener gone;
    port = gone.port;
  }
  const int blocking = OpenTcpSocket();
  EXPECT_FALSE(ConnectTo(blocking, Loopback(port)));
  EXPECT_EQ(LastSocketError(), kErrConnectionRefused);
  CloseSocket(blocking);

  const int later = OpenTcpSocket();
  ASSERT_TRUE(SetNonBlocking(later));
  const int started = StartConnect(later, Loopback(port));
  // A result of 0 means the connect is still under way and FinishConnect must collect the outcome;
  // a refusal may also come back at once.
  if (started == 0) {
    EXPECT_FALSE(FinishConnect(later, 2000));
  }
  EXPECT_NE(started, 1);
  EXPECT_EQ(LastSocketError(), kErrConnectionRefused);
  CloseSocket(later);
}

TEST(TcpSocket, NonBlockingConnectSucceeds) {
  Listener server;
  const int client = OpenTcpSocket();
  ASSERT_TRUE(SetNonBlocking(client));
  const int started = StartConnect(client, Loopback(server.port));
  ASSERT_GE(started, 0);
  if (started == 0) {
    EXPECT_TRUE(FinishConnect(client, 2000));
  }
  CloseSocket(client);
}

TEST(TcpSocket, BindingAPortInUseFails) {
  Listener first;
  const int second = OpenTcpSocket();
  EXPECT_FALSE(BindSocket(second, Loopback(first.port)));
  EXPECT_EQ(LastSocketError(), kErrAddressInUse);
  CloseSocket(second);
}

TEST(WakeEvent, WakesAWaiterAndStaysSignalledUntilDrained) {
  WakeEvent wake;
  ASSERT_TRUE(wake.Valid());
  EXPECT_EQ(WaitForEvent(-1, kEventReadable, wake, 0, nullptr), WaitResult::TimedOut);
  // The signal may come before or after the wait begins; it stays set, so either order wakes the
  // waiter.
  std::thread signaller([&] { wake.Signal(); });
  EXPECT_EQ(WaitForEvent(-1, kEventReadable, wake, 5000, nullptr), WaitResult::Woken);
  signaller.join();
  EXPECT_EQ(WaitForEvent(-1, kEventReadable, wake, 0, nullptr), WaitResult::Woken);
  wake.Drain();
  EXPECT_EQ(WaitForEvent(-1, kEventReadable, wake, 0, nullptr), WaitResult::TimedOut);
}

}  // namespace
}  // namespace skx::net
