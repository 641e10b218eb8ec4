#pragma once
// Address resolution and non-blocking connect shared by the network engine
// and the reachability check (internal to the library).
#include <sys/socket.h>

namespace qbx {
namespace netaddr {

// Numeric IPv4 or IPv6 address (no name lookup, which could block past a
// time-out). 0, or -1.
int Resolve(const char* host, int port, sockaddr_storage& addr, socklen_t& len);
// Non-blocking TCP socket connecting to addr: 0 connected at once, 1 in
// progress, -1 failed (fd is -1 then).
int StartConnect(const sockaddr_storage& addr, socklen_t len, int& fd);
// Result of a finished connect on fd (SO_ERROR): 0 or an errno value.
int ConnectResult(int fd);
// Address text and port of a socket address.
void Describe(const sockaddr_storage& addr, char* ip, unsigned ipSize, int& port);

} // namespace netaddr
} // namespace qbx
