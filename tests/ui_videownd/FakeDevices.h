#pragma once
// Device information for the video window tests: channel names, the user's
// rights per channel, the stream counts of devices and multicast addresses;
// a channel belongs to the device before its first '$', on encoder unit 0.
#include <map>
#include <string>

#include "tests/fakes/DeviceInfoFake.h"

namespace vwtest {

class FakeDevices : public Wyn::DeviceInfoFake {
public:
    std::map<std::string, std::string> names;                     // channel -> name
    std::map<std::string, int> rights;                            // channel -> right bits; missing: every right
    std::map<std::string, int> streamCounts;                      // device -> streams of its units; missing: 3
    std::map<std::string, std::pair<std::string, int>> multicast; // channel -> address, port
    std::map<std::string, std::pair<int, std::string>> kinds;     // channel -> camera type, camera functions

    bool IsRight(const char* channelId, int right, int) override
    {
        auto it = rights.find(channelId ? channelId : "");
        return it == rights.end() || (it->second & right) == right;
    }
    int GetDeviceInfo(const char* devId, Wyn::DeviceInfo* out) override
    {
        out->strDeviceId = devId;
        out->strName = std::string("Device ") + devId;
        out->nType = 1;
        return 0;
    }
    int GetDevIdOfChnl(const std::string& channelId, std::string* devId) override
    {
        *devId = channelId.substr(0, channelId.find('$'));
        return 0;
    }
    int GetChnlDeviceInfo(const char* channelId, Wyn::DeviceInfo* out) override
    {
        const std::string id(channelId);
        return GetDeviceInfo(id.substr(0, id.find('$')).c_str(), out);
    }
    int GetChnlBaseInfo(const char* channelId, Wyn::ChannelInfo* out) override
    {
        const std::string id = channelId ? channelId : "";
        auto it = names.find(id);
        out->strChannelId = id;
        out->strName = it == names.end() ? "" : it->second;
        out->strDeviceId = id.substr(0, id.find('$'));
        out->nUnitIndex = 0;
        return 0;
    }
    int GetChnlInfo(const char* channelId, Wyn::ChannelInfo* out, int recordUnitType) override
    {
        if (recordUnitType != 1)
            return -1;
        GetChnlBaseInfo(channelId, out);
        auto* enc = static_cast<Wyn::EncChannelInfo*>(out);
        auto it = multicast.find(channelId);
        if (it != multicast.end()) {
            enc->strMulticastIp = it->second.first;
            enc->nMulticastPort = it->second.second;
        }
        auto kind = kinds.find(channelId);
        if (kind != kinds.end()) {
            enc->nCameraType = kind->second.first;
            enc->strCameraFunctions = kind->second.second;
        }
        return 0;
    }
    int GetEncUnitParam(const char* devId, int, int* count) override
    {
        auto it = streamCounts.find(devId ? devId : "");
        *count = it == streamCounts.end() ? 3 : it->second;
        return 0;
    }
};

} // namespace vwtest
