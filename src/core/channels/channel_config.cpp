/*
 * Turns one INI section into the settings of a channel, logs them, and answers two questions about
 * them later: whether the channel is TCP or serial, and whether a peer may connect. Configuring
 * only fills the record; opening the link is left to OpenChannel, which goes by the port stored
 * here. Keys that are absent can leave fields untouched, so a record that is used again has to be
 * cleared first.
 */
#include "core/channels/channel_config.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/channels/channel_io.h"
#include "core/channels/channel_timing.h"
#include "core/channels/tcp_link.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "core/util/text_copy.h"
#include "platform/net/socket_error.h"
#include "platform/os/ini.h"

namespace skx {

// CloseChannel picks the TCP or serial way by the port still in the record, so it has to run
// before the fields are reset.
void ClearChannel(Channel* channel) {
  // A record cleared while still open would leave its threads and sockets
  // without an owner.
  if (channel->session.get()) CloseChannel(channel);
  *channel = Channel{};
}

// Decided by the configured port, as the sockets use it (cut to 16 bits):
// only the configuration writes it, while a server's worker rewrites the
// peer's address with every peer it takes, and the terminal-server set-up
// lends the channel the telnet port for a while.
bool IsIpChannel(const Channel* channel) { return static_cast<uint16_t>(channel->tcpPort) != 0; }

// On -1 the record may be partly filled: the TCP fields are written before "Portnum" is looked at,
// while the serial settings, section and alias are still untouched.
int ConfigureChannel(Channel* channel, const char* section, int reportMissingPort) {
  // The default -1 marks a section without "IPPort", which skips the whole TCP part.
  const int32_t ipPort = os::IniReadInt(IniFilePath, section, "IPPort", -1);
  os::IniReadString(IniFilePath, section, "Configs", "", channel->configs, sizeof channel->configs);

  if (ipPort != -1) {
    StartWinsock();
    channel->isServer = static_cast<uint32_t>(os::IniReadInt(IniFilePath, section, "IPServer", 0));
    channel->reconnectInterval =
        static_cast<uint32_t>(os::IniReadInt(IniFilePath, section, "ReconnectInterval", 0));
    channel->configTermServer =
        static_cast<uint32_t>(os::IniReadInt(IniFilePath, section, "ConfigTS", 0));
    // Peers that send keep-alive bytes are silent a few intervals at most;
    // without them an idle peer is an ordinary one, kept unless the section
    // says otherwise.
    const bool keepAlive = os::IniReadInt(IniFilePath, "General", "KeepAlive", 0) == 1;
    // With a keep-alive interval of 2000 ms, for example, the default is 5 * 2000 = 10000 ms;
    // without keep-alives it is 0, which never drops a peer.
    const int idleDefault =
        keepAlive ? IDLE_TIMEOUT_KEEP_ALIVES * CurrentChannelTiming().keepAliveIntervalMs : 0;
    // A negative value becomes 0 before the cast; -1 would otherwise turn into a wait of
    // 4294967295 ms.
    channel->idleTimeout = static_cast<uint32_t>(
        std::max(0, os::IniReadInt(IniFilePath, section, "IdleTimeout", idleDefault)));
    channel->dataSocket = -1;
    channel->bindAddress = net::SocketAddress{};
    channel->peerAddress = net::SocketAddress{};
    channel->tcpPort = static_cast<uint32_t>(ipPort);
    channel->bindAddress.family = net::kFamilyInet;
    channel->bindAddress.port = net::PortToNetwork(ipPort);
    // Both addresses carry the one configured port, already in network byte order.
    channel->peerAddress.port = channel->bindAddress.port;
    channel->allowedPeers = os::IniReadString(IniFilePath, section, "AllowedPeers", "");

    char address[40];
    // The default "empty" stands for a missing key: the peer address then stays cleared apart from
    // its port.
    os::IniReadString(IniFilePath, section, "IPAddress", "empty", address, sizeof address);
    if (std::strcmp(address, "empty") != 0) {
      // The first character alone decides: a letter means a host name to resolve, anything else is
      // read as a dotted address, so a host name beginning with a digit is not resolved.
      if (std::isalpha(static_cast<unsigned char>(address[0]))) {
        if (!net::ResolveHostName(address, &channel->peerAddress)) {
          LogMessage(0, LOG_GROUP_CHANNEL, LOG_ERROR, 0,
                     "Client: Cannot resolve address [%s]: Error %d\n", address,
                     net::LastSocketError());
          return -1;
        }
      } else {
        // Like the system's own conversion, a text that is no address gives
        // the broadcast address, to which every connect then fails.
        uint32_t value = 0xFFFFFFFFu;
        net::ParseDottedAddress(address, &value);
        channel->peerAddress.address = value;
        channel->peerAddress.family = net::kFamilyInet;
      }
    }
  }

  // Required for TCP channels too: without it even a section with a valid "IPPort" is refused.
  const int32_t portNumber = os::IniReadInt(IniFilePath, section, "Portnum", -1);
  if (portNumber == -1) {
    if (reportMissingPort == 1) {
      LogMessage(0, LOG_GROUP_CHANNEL, LOG_INFO, 0, "Portnumber for Section %s undefined!",
                 section);
    }
    return -1;
  }

  net::SerialSettings& serial = channel->serialSettings;
  const int32_t baud = os::IniReadInt(IniFilePath, section, "Baudrate", 9600);
  const int32_t dataBits = os::IniReadInt(IniFilePath, section, "Databits", 8);
  const int32_t stopBits = os::IniReadInt(IniFilePath, section, "Stopbits", 1);
  char parity[20];
  os::IniReadString(IniFilePath, section, "Parity", "N", parity, sizeof parity);
  channel->portNumber = portNumber;
  serial.baudRate = baud;
  serial.byteSize = static_cast<uint8_t>(dataBits);
  // Any value other than 2 gives one stop bit.
  serial.stopBits = stopBits == 2 ? net::kTwoStopBits : net::kOneStopBit;
  // Only the first letter counts and it must be upper case, so "Even" works like "E"; any other
  // text leaves the parity the record had.
  if (parity[0] == 'E') serial.parity = net::kParityEven;
  if (parity[0] == 'N') serial.parity = net::kParityNone;
  serial.abortOnError = 0;
  // A refused device does not fail the configuration; the reason is kept and logged when the
  // serial port is to be opened.
  channel->devicePath =
      os::IniReadPath(IniFilePath, section, "Device", "", &channel->deviceRefusal);

  CopyText(channel->section, section);
  os::IniReadString(IniFilePath, section, "Alias", "", channel->alias, 63);
  // An alias equal to the section means that none was given; DescribeChannel relies on this.
  if (channel->alias[0] == '\0') CopyText(channel->alias, channel->section);
  return 0;
}

void DescribeChannel(Channel* channel, const char* label, uint32_t displayId) {
  std::string name = label != nullptr ? label : "";
  // With alias "Board" and label "Display" the line begins "Board (Display)"; without an alias of
  // its own the channel goes by the label alone.
  if (std::strcmp(channel->alias, channel->section) != 0) {
    name = std::string(channel->alias) + " (" + name + ")";
  }
  channel->displayId = displayId;
  const std::string peer = net::DottedAddress(channel->peerAddress);
  char line[512];
  std::snprintf(line, sizeof line, "%s: Com%d,%d,%d,%d,%d IP %s Server %d Port %d ", name.c_str(),
                channel->portNumber, channel->serialSettings.baudRate,
                channel->serialSettings.byteSize, channel->serialSettings.stopBits,
                channel->serialSettings.parity, peer.c_str(), static_cast<int>(channel->isServer),
                static_cast<int>(channel->tcpPort));
  // The line is passed as an argument, so a percent sign in an alias is not taken for a format.
  LogMessage(0, LOG_GROUP_CHANNEL, LOG_NOTICE, 0, "%s", line);
}

// Compares the numeric address only; the peer's port plays no part.
bool PeerAllowed(const Channel* channel, const net::SocketAddress& peer) {
  const char* next = channel->allowedPeers.c_str();
  bool any = false;
  while (*next != '\0') {
    while (*next == ',' || *next == ' ' || *next == '\t') ++next;
    const char* end = next;
    while (*end != '\0' && *end != ',' && *end != ' ' && *end != '\t') ++end;
    // Separators at the end of the list leave an empty piece, which is not an entry.
    if (end != next) {
      // Set before parsing: an entry that is no address matches nobody, yet still keeps the list
      // from counting as empty.
      any = true;
      const std::string entry(next, end);
      uint32_t address = 0;
      if (net::ParseDottedAddress(entry.c_str(), &address) && address == peer.address) {
        return true;
      }
    }
    next = end;
  }
  // A list of nothing but separators accepts everyone, as an empty one does.
  return !any;
}

}  // namespace skx
