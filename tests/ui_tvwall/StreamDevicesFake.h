#pragma once
// A device-information component with the channels a test lists: each with
// its device, device type, unit type, remote type, stream count and camera type.
#include <map>
#include <string>

#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "tests/fakes/DeviceInfoFake.h"

namespace tvwalltest {

class StreamDevices : public Wyn::DeviceInfoFake {
public:
    struct Channel {
        std::string device;
        int deviceType, unitType, remote, streams;
        int cameraType = 0;
    };
    std::map<std::string, Channel> channels;

    int GetChnlDeviceInfo(const char* id, Wyn::DeviceInfo* out) override
    {
        auto it = channels.find(id);
        if (it == channels.end())
            return -1;
        out->strDeviceId = it->second.device;
        out->nType = it->second.deviceType;
        return 0;
    }
    int GetUnitTypeOfChnl(const std::string& id) override
    {
        auto it = channels.find(id);
        return it == channels.end() ? -1 : it->second.unitType;
    }
    int GetChnlInfo(const char* id, Wyn::ChannelInfo* out, int recordUnitType) override
    {
        auto it = channels.find(id);
        if (it == channels.end() || recordUnitType != it->second.unitType)
            return -1;
        const std::string remote = std::to_string(it->second.remote);
        if (recordUnitType == 1) {
            static_cast<Wyn::EncChannelInfo*>(out)->strChannelRemoteType = remote;
            static_cast<Wyn::EncChannelInfo*>(out)->nCameraType = it->second.cameraType;
        } else if (recordUnitType == 5) {
            static_cast<Wyn::TvWallInChannelInfo*>(out)->strChannelRemoteType = remote;
        }
        return 0;
    }
    int GetUnitAttr(const char* dev, int, int) override
    {
        for (const auto& c : channels)
            if (c.second.device == dev)
                return c.second.streams;
        return -1;
    }
};

} // namespace tvwalltest
