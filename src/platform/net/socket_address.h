// IPv4 socket addresses as the channel records hold them: family, port and
// address in network byte order, eight zero bytes.
#pragma once

#include <cstdint>
#include <string>

namespace skx::net {

inline constexpr uint16_t kFamilyInet = 2;

struct SocketAddress {
  uint16_t family = 0;
  uint16_t port = 0;     // network byte order
  uint32_t address = 0;  // network byte order
  uint8_t zero[8] = {};
};

uint16_t PortToNetwork(int port);
int PortFromNetwork(uint16_t port);

// "a.b.c.d" into a network-order address; false for anything else.
bool ParseDottedAddress(const char* text, uint32_t* address);

// The dotted form of the address ("0.0.0.0" for a cleared one).
std::string DottedAddress(const SocketAddress& address);

// Looks the host name up and stores the first IPv4 address and its family
// (the port is left alone). False, with last socket error 11001, when the
// name does not resolve.
bool ResolveHostName(const char* name, SocketAddress* address);

}  // namespace skx::net
