#pragma once
// The call server's SDP read by line: it has no origin or media line, which a
// general SDP parser requires. Channels are "a=<Kind>Channel: <id> <address> <port>".
#include <string>
#include <vector>

namespace Pavo {
namespace CallSdp {

struct Lines {
    std::vector<std::string> lines;
    // The body up to its length or its first 0 byte, split at CR LF.
    Lines(const char* body, int length);
    // The rest of the first line that starts with prefix.
    bool Find(const char* prefix, std::string& value) const;
};

struct Channel {
    std::string id, address;
    int port = 0;
};

bool ParseChannel(const Lines& sdp, const char* prefix, Channel& out);

} // namespace CallSdp
} // namespace Pavo
