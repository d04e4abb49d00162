/*
 * Converts IPv4 addresses and ports between their text, host and network forms. Addresses stay in
 * network byte order throughout, so they pass to and from the system structures without swapping.
 * Only the host lookup reports through the thread's last socket error.
 */
#include "platform/net/socket_address.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>

#include "platform/net/socket_error.h"

namespace skx::net {

// The cast keeps the low 16 bits, so the port must lie in 0..65535.
uint16_t PortToNetwork(int port) { return htons(static_cast<uint16_t>(port)); }

int PortFromNetwork(uint16_t port) { return ntohs(port); }

bool ParseDottedAddress(const char* text, uint32_t* address) {
  in_addr parsed{};
  // inet_pton wants all four decimal parts, so "10.1" fails; on failure the output is not written.
  if (text == nullptr || inet_pton(AF_INET, text, &parsed) != 1) return false;
  *address = parsed.s_addr;
  return true;
}

std::string DottedAddress(const SocketAddress& address) {
  in_addr value{};
  value.s_addr = address.address;
  char text[INET_ADDRSTRLEN] = "";
  inet_ntop(AF_INET, &value, text, sizeof text);
  return text;
}

bool ResolveHostName(const char* name, SocketAddress* address) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  // Without a socket type the lookup would list the same address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (name == nullptr || getaddrinfo(name, nullptr, &hints, &found) != 0 || found == nullptr) {
    SetLastSocketError(kErrHostNotFound);
    return false;
  }
  sockaddr_in first{};
  // The address is copied out because freeaddrinfo releases the list it lives in.
  std::memcpy(&first, found->ai_addr, sizeof first);
  freeaddrinfo(found);
  address->family = kFamilyInet;
  address->address = first.sin_addr.s_addr;
  return true;
}

}  // namespace skx::net
