/*
 * Sets up a terminal server's line over a short-lived connection of the channel itself, before the
 * channel's real link is opened. It points the channel at the configuration port, connects, types
 * a login and the line's speed and parity as timed text, then closes and puts the port back.
 * Replies are not read here; the pauses alone pace the dialogue.
 */
#include "core/channels/term_server.h"

#include <cstdio>
#include <string>

#include "core/channels/channel_io.h"
#include "core/channels/channel_timing.h"
#include "core/channels/tcp_link.h"
#include "core/defaults/defaults_file.h"
#include "core/log/log.h"
#include "core/settings/settings.h"
#include "platform/net/socket_address.h"

namespace skx {
namespace {

void SendLine(Channel* channel, const std::string& line, int pauseMs) {
  WriteChannelText(channel, line.c_str());
  ChannelPause(pauseMs);
}

// For example, "speed %d\r" with 9600 gives "speed 9600\r"; text beyond 63 characters would be
// cut.
std::string Numbered(const char* format, int value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void ConfigureTermServerLine(Channel* channel) {
  LogMessage(0, LOG_GROUP_CHANNEL, LOG_NOTICE, 0, "%s Configuring Termserver line %d",
             channel->section, channel->portNumber);
  const uint16_t keptPort = channel->bindAddress.port;
  const uint16_t telnet = net::PortToNetwork(CurrentChannelTiming().termServerPort);
  // ConnectSocket binds to bindAddress as a server but connects to peerAddress as a client, so
  // both ports change.
  channel->bindAddress.port = telnet;
  channel->peerAddress.port = telnet;
  ConnectSocket(channel);
  channel->inUse = 1;

  const std::string user =
      ReadWithDefault(IniFilePath, channel->section, "TermServerUser", "Channel");
  const std::string password =
      ReadWithDefault(IniFilePath, channel->section, "TermServerPassword", "Channel");
  const int line = channel->portNumber;
  SendLine(channel, user + "\r", 100);
  SendLine(channel, password + "\r", 100);
  SendLine(channel, Numbered("clear line %d\r", line), 100);
  SendLine(channel, "\r", 250);
  SendLine(channel, "config t\r", 100);
  SendLine(channel, Numbered("line %d\r", line), 100);
  SendLine(channel, Numbered("speed %d\r", channel->serialSettings.baudRate), 100);
  SendLine(channel,
           channel->serialSettings.parity == net::kParityEven ? "parity even\r" : "parity none\r",
           100);
  // Ctrl-Z, sent without a carriage return, leaves the configuration mode entered by "config t".
  WriteChannelChar(channel, 0x1A);

  // Also stops the keep-alive that ConnectSocket started; ConnectTcpChannel then connects afresh
  // on the restored port.
  CloseSocketChannel(channel);
  channel->bindAddress.port = keptPort;
  channel->peerAddress.port = keptPort;
}

}  // namespace skx
