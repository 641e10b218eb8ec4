#pragma once
// State of the central server client that belongs to its request groups
// (time synchronisation, shared streams, ...). The groups add their fields
// here; CMSClientMdl owns one instance and hands it out with GroupState().
#include <cstdint>
#include <map>
#include <string>

namespace Pavo {

struct CmsGroupState {
    // Shared RTSP addresses by key.
    std::map<int, std::string> sharedStreams;
    // Time synchronisation: server and local times of the last two steps.
    int64_t firstServerTime = 0;
    int64_t firstLocalTime = 0;
    int64_t secondServerTime = 0;
    int64_t secondLocalTime = 0;
    bool timeSyncEnabled = false;
};

} // namespace Pavo
