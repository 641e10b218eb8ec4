#pragma once
// What a device request for a device management server names: the channel
// or device id it is routed by, the field the serving server's id goes to,
// and the field that takes the device id back (face records).
#include <cstddef>
#include <string>

namespace Pavo {

class PavoCBMessage;

struct DMSClientRoute {
    std::string id;
    char* serverId = nullptr;
    size_t serverIdSize = 0;
    char* deviceBack = nullptr;
    size_t deviceBackSize = 0;

    // False for a record of no device request family.
    bool Of(PavoCBMessage* record);
};

} // namespace Pavo
