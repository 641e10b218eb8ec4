#pragma once
// A channel of a device management server request: the device id, channel
// number and serial number that the organisation store gives for a channel id.
#include <string>

namespace Zqo {
struct ChannelInfo;
}

namespace Pavo {

class PavoEntityImpl;

struct DMSClientChannel {
    std::string device;
    int number = 0;
    std::string sn;

    // Looks channelId up as a channel of record's kind; false when the store
    // does not hold it (or holds another kind).
    bool Resolve(PavoEntityImpl* entity, const char* channelId, Zqo::ChannelInfo& record);
    // A video channel; in the entity's local parse mode (allowed) cut from
    // the text itself, the serial number then being recordSn.
    bool ResolveVideo(PavoEntityImpl* entity, const char* channelId, bool localParse, const char* recordSn);
};

} // namespace Pavo
