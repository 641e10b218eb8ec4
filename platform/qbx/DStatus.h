#pragma once
// Machine status queries.
#include <string>
#include <vector>

namespace qbx {

struct AdapterInfo {
    std::string name; // interface name ("eth0")
    std::string mac;  // hardware address, "00-1A-2B-3C-4D-5E"
    std::string ip;   // first IPv4 address, or empty
};

class DStatus {
public:
    // The machine's network adapters with a hardware address (loopback and
    // all-zero addresses left out), in interface order. The count, or -1 when
    // the query fails.
    static int getAdapterInfo(std::vector<AdapterInfo>& adapters);
};

} // namespace qbx
