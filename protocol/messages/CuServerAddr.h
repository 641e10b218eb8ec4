#pragma once
// Listen addresses of the platform's servers, as the server directory answers
// carry them: "TcpListenInfo" = "host:port|[v6host]:port|...".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct CuListenAddr {
    char addr[64] = {0};
    int32_t port = 0;
};

typedef std::map<std::string, std::vector<CuListenAddr>> CuServerAddrMap;

// Appends the entries of a listen-address list in order; entries with an
// empty host or port 0 are skipped, hosts are cut to 63 characters.
void cuAppendListenAddrs(const char* info, std::vector<CuListenAddr>& out);

// Element name of a server type ("DMS" for 4, ...), or null for an unknown type.
const char* cuServerElementName(uint32_t type);
