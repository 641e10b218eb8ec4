#pragma once
// State of the central server client that belongs to its request groups
// (time synchronisation, shared streams, ...). The groups add their fields
// here; CMSClientMdl owns one instance and hands it out with GroupState().
#include <cstdint>
#include <map>
#include <string>

namespace Pavo {

// A live stream shared with another client: the server's session number,
// its RTSP address and token.
struct CmsSharedStream {
    uint32_t session = 0;
    std::string url;
    uint32_t token = 0;
};

struct CmsGroupState {
    // Shared streams by the sequence of the stream request that opened them.
    std::map<int32_t, CmsSharedStream> sharedStreams;
    // Time synchronisation: server and local times of the last two steps.
    int64_t firstServerTime = 0;
    int64_t firstLocalTime = 0;
    int64_t secondServerTime = 0;
    int64_t secondLocalTime = 0;
    bool timeSyncEnabled = false;
};

} // namespace Pavo
