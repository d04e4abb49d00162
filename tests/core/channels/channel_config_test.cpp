/*
 * Tests how an INI section becomes a Channel, and which peers that channel then admits. The tests
 * write keys with the fixture's Ini, call ConfigureChannel and look at the filled members or at
 * the log lines the fixture recorded. Serial and TCP settings share one structure, and IsIpChannel
 * tells which kind came out. Further tests cover the limit on refusal messages, which runs on a
 * fixed clock, and the texts for socket error numbers.
 */
#include "core/channels/channel_config.h"

#include <gtest/gtest.h>

#include "channel_fixture.h"
#include "core/channels/peer_refusal_log.h"
#include "core/channels/socket_error_text.h"
#include "platform/os/clock.h"

namespace skx {
namespace {

using ChannelConfig = ChannelTest;

TEST_F(ChannelConfig, SerialSectionKeys) {
  const struct {
    const char* parity;
    const char* stopBits;
    uint8_t parityCode;
    uint8_t stopCode;
  } cases[] = {{"E", "2", 2, 2}, {"N", "1", 0, 0}, {"O", "0", 0, 0}, {"Even", "3", 2, 0}};
  // Later rounds overwrite the same keys, while the Channel is new each time. "Even" gives the
  // same parity code as "E", and the stop bit texts "0" and "3" both end up as code 0, like "1".
  for (const auto& c : cases) {
    Ini("Line", "Portnum", "3");
    Ini("Line", "Baudrate", "19200");
    Ini("Line", "Databits", "7");
    Ini("Line", "Parity", c.parity);
    Ini("Line", "Stopbits", c.stopBits);
    Channel channel;
    ASSERT_EQ(ConfigureChannel(&channel, "Line", 1), 0);
    EXPECT_EQ(channel.portNumber, 3);
    EXPECT_EQ(channel.serialSettings.baudRate, 19200);
    EXPECT_EQ(channel.serialSettings.byteSize, 7);
    EXPECT_EQ(channel.serialSettings.parity, c.parityCode) << c.parity;
    EXPECT_EQ(channel.serialSettings.stopBits, c.stopCode) << c.stopBits;
    EXPECT_FALSE(IsIpChannel(&channel));
    EXPECT_STREQ(channel.section, "Line");
    EXPECT_STREQ(channel.alias, "Line");
  }
}

TEST_F(ChannelConfig, TcpSectionKeys) {
  Ini("Net", "Portnum", "1");
  Ini("Net", "IPPort", "4711");
  Ini("Net", "IPServer", "1");
  Ini("Net", "ReconnectInterval", "3000");
  Ini("Net", "IPAddress", "192.168.1.20");
  Ini("Net", "Alias", "Scoreboard");
  Ini("Net", "Configs", "A,B");
  Ini("Net", "AllowedPeers", "10.0.0.1, 10.0.0.2");
  Channel channel;
  ASSERT_EQ(ConfigureChannel(&channel, "Net", 1), 0);
  EXPECT_TRUE(IsIpChannel(&channel));
  EXPECT_EQ(channel.isServer, 1u);
  EXPECT_EQ(channel.tcpPort, 4711u);
  EXPECT_EQ(channel.reconnectInterval, 3000u);
  // The address holds its port in network byte order. On a little-endian machine 4711 (0x1267)
  // would read as 26386 (0x6712) without the conversion.
  EXPECT_EQ(net::PortFromNetwork(channel.bindAddress.port), 4711);
  // IPAddress goes to the peer address even though this channel is a server; the bind address
  // stays 0, which means all local interfaces.
  EXPECT_EQ(channel.bindAddress.address, 0u);
  EXPECT_EQ(net::DottedAddress(channel.peerAddress), "192.168.1.20");
  EXPECT_EQ(channel.dataSocket, -1);
  EXPECT_STREQ(channel.alias, "Scoreboard");
  EXPECT_STREQ(channel.configs, "A,B");

  net::SocketAddress peer = LoopbackAddress(1);
  EXPECT_FALSE(PeerAllowed(&channel, peer));
  net::ParseDottedAddress("10.0.0.2", &peer.address);
  EXPECT_TRUE(PeerAllowed(&channel, peer));
  // An empty list means no restriction, not that nobody may connect.
  channel.allowedPeers.clear();
  EXPECT_TRUE(PeerAllowed(&channel, peer));
}

// A list longer than any fixed buffer is read whole: its last entry is not
// cut into the address of another peer.
TEST_F(ChannelConfig, AllowedPeersAreReadWholeAtAnyLength) {
  // Entries 1 to 9 take 10 characters and 10 to 30 take 11, so the last address starts after 90 +
  // 231 = 321 characters and the list is 331 long.
  std::string list;
  for (int i = 1; i <= 30; ++i) list += "10.0.0." + std::to_string(i) + ", ";
  list += "127.0.0.10";
  ASSERT_GT(list.size(), 255u);
  Ini("Long", "Portnum", "1");
  Ini("Long", "IPPort", "4711");
  Ini("Long", "AllowedPeers", list);
  Channel channel;
  ASSERT_EQ(ConfigureChannel(&channel, "Long", 1), 0);
  EXPECT_EQ(channel.allowedPeers, list);
  net::SocketAddress peer = LoopbackAddress(1);
  EXPECT_FALSE(PeerAllowed(&channel, peer));
  net::ParseDottedAddress("127.0.0.10", &peer.address);
  EXPECT_TRUE(PeerAllowed(&channel, peer));
}

// A peer that keeps knocking is logged once a minute, each peer on its own.
TEST_F(ChannelConfig, RefusedPeersAreLoggedOncePerPeerAndMinute) {
  // Time stands still except for AdvanceTick, which lets the test stop exactly one millisecond
  // before the limit.
  os::FixedClock clock(os::LocalTime{2026, 1, 10, 12, 0, 0, 0, 6});
  os::SetClockSource(&clock);
  net::SocketAddress first = LoopbackAddress(1);
  net::SocketAddress second = LoopbackAddress(1);
  net::ParseDottedAddress("10.0.0.7", &second.address);
  auto count = [this](const std::string& text) {
    int n = 0;
    for (const LoggedLine& line : Lines()) n += line.text.find(text) != std::string::npos;
    return n;
  };
  for (int i = 0; i < 5; ++i) LogRefusedPeer("Server", first);
  LogRefusedPeer("Server", second);
  clock.AdvanceTick(kRefusalLogIntervalMs - 1);
  LogRefusedPeer("Server", first);
  EXPECT_EQ(count("Server Connection from 127.0.0.1 refused"), 1);
  EXPECT_EQ(count("Server Connection from 10.0.0.7 refused"), 1);
  // This completes the interval since the first logged refusal. The suppressed attempt one
  // millisecond earlier must not have restarted it, or no second line would appear here.
  clock.AdvanceTick(1);
  LogRefusedPeer("Server", first);
  EXPECT_EQ(count("Server Connection from 127.0.0.1 refused"), 2);
  // The clock lives on this test's stack, so it has to be withdrawn before the function returns.
  os::SetClockSource(nullptr);
}

TEST_F(ChannelConfig, MissingPortnumAndUnresolvableHosts) {
  Ini("NoPort", "IPPort", "4000");
  Channel channel;
  // With 0 as last argument a missing Portnum fails silently; with 1 the same failure is also
  // logged.
  EXPECT_EQ(ConfigureChannel(&channel, "NoPort", 0), -1);
  EXPECT_FALSE(LoggedAnywhere("Portnumber for Section"));
  EXPECT_EQ(ConfigureChannel(&channel, "NoPort", 1), -1);
  EXPECT_TRUE(Logged("Portnumber for Section NoPort undefined!", false));
  EXPECT_EQ(channel.portNumber, 0);

  Ini("BadHost", "IPPort", "4000");
  // The .invalid domain is reserved for names that do not resolve, so the lookup fails without
  // depending on the local network.
  Ini("BadHost", "IPAddress", "no-such-host.invalid");
  Ini("BadHost", "Portnum", "1");
  Channel unresolved;
  EXPECT_EQ(ConfigureChannel(&unresolved, "BadHost", 1), -1);
  EXPECT_TRUE(Logged("Client: Cannot resolve address [no-such-host.invalid]: Error 11001\n", true));
  // A failed configuration leaves no half-filled channel: the names and the port number stay empty
  // although Portnum was given.
  EXPECT_STREQ(unresolved.section, "");
  EXPECT_STREQ(unresolved.alias, "");
  EXPECT_EQ(unresolved.portNumber, 0);

  Ini("NoPeer", "IPPort", "4000");
  Ini("NoPeer", "Portnum", "1");
  Channel noPeer;
  ASSERT_EQ(ConfigureChannel(&noPeer, "NoPeer", 1), 0);
  EXPECT_EQ(noPeer.peerAddress.address, 0u);
  EXPECT_TRUE(IsIpChannel(&noPeer));

  // A port that the sockets would take as 0 makes no TCP channel.
  for (const char* port : {"0", "65536"}) {
    // 65536 is 2^16, whose low 16 bits are 0, so both texts stand for port 0. The configuration
    // still succeeds, but the channel does not count as TCP.
    Ini("NoPort", "IPPort", port);
    Ini("NoPort", "Portnum", "1");
    Channel noPort;
    ASSERT_EQ(ConfigureChannel(&noPort, "NoPort", 1), 0);
    EXPECT_FALSE(IsIpChannel(&noPort)) << port;
  }
}

TEST_F(ChannelConfig, DescriptionPutsTheAliasFirst) {
  Ini("CalcBackup1", "Portnum", "2");
  Ini("CalcBackup1", "IPPort", "5000");
  Ini("CalcBackup1", "IPAddress", "10.1.1.1");
  Ini("CalcBackup1", "Alias", "Mirror");
  Ini("IRJudge1", "Portnum", "4");
  Ini("IRJudge1", "Parity", "E");
  Ini("IRJudge1", "Stopbits", "2");
  Channel aliased;
  Channel plain;
  ASSERT_EQ(ConfigureChannel(&aliased, "CalcBackup1", 1), 0);
  ASSERT_EQ(ConfigureChannel(&plain, "IRJudge1", 1), 0);
  // This section sets no line parameters, so the expected text shows the defaults 9600 baud and 8
  // data bits. The label moves into parentheses because an alias exists; the channel without one
  // starts with its label.
  DescribeChannel(&aliased, "Backup", 7);
  DescribeChannel(&plain, "Judge %d", 8);
  EXPECT_EQ(aliased.displayId, 7u);
  EXPECT_TRUE(Logged("Mirror (Backup): Com2,9600,8,0,0 IP 10.1.1.1 Server 0 Port 5000 ", false));
  // The label is logged as text, never used as a format.
  EXPECT_TRUE(Logged("Judge %d: Com4,9600,8,2,2 IP 0.0.0.0 Server 0 Port 0 ", false));
}

TEST(SocketErrorText, KnownAndUnknownNumbers) {
  EXPECT_STREQ(WinsockErrorText(10035), "Block Time out");
  EXPECT_STREQ(WinsockErrorText(10038), "Socket operation on nonsocket");
  EXPECT_STREQ(WinsockErrorText(10091), "Network subsystem is unavailable.");
  EXPECT_STREQ(WinsockErrorText(11001), "Host not found");
  // Numbers without a text give an empty string and not null, so the result can be put into a
  // message directly.
  EXPECT_STREQ(WinsockErrorText(10036), "");
  EXPECT_STREQ(WinsockErrorText(0), "");
}

}  // namespace
}  // namespace skx
