#pragma once
// TCP reachability check of a list of addresses.
#include <cstddef>
#include <cstdint>

namespace qbx {

// One probe entry; its layout (56 bytes: address at 0, port at 48, flag at 52)
// is shared with callers that keep these records in their own structures.
struct RemoteAddrStat {
    char szIp[46]; // address text, at most 45 characters, terminated
    int32_t nPort;
    uint8_t bReachable; // set to 1 when a connection was accepted in time
};
static_assert(sizeof(RemoteAddrStat) == 56, "RemoteAddrStat layout");
static_assert(offsetof(RemoteAddrStat, nPort) == 48, "RemoteAddrStat layout");
static_assert(offsetof(RemoteAddrStat, bReachable) == 52, "RemoteAddrStat layout");

class DNetUtil {
public:
    // Try a TCP connection to every entry (numeric IPv4 or IPv6 address) at
    // once and set bReachable to 1 for
    // each that was accepted within timeoutMs (0 for the others). Returns after
    // at most the time-out: 0, or -1 for bad arguments (null list with a
    // count, negative count or time-out). flags: reserved, 0.
    static int CheckTcpConnect(RemoteAddrStat* list, int count, int timeoutMs, int flags);
};

} // namespace qbx
