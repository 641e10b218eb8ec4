#pragma once
// Device information for the video window tests: channel names, the user's
// rights per channel and the stream counts of channels; a channel belongs
// to the device before its first '$'.
#include <map>
#include <set>
#include <string>

#include "control/WynData/IDeviceInfoComponent.h"

namespace vwtest {

class FakeDevices : public Wyn::IDeviceInfoComponent {
public:
    std::map<std::string, std::string> names; // channel -> name
    std::map<std::string, int> rights;        // channel -> right bits; missing: every right
    std::map<std::string, int> streamCounts;  // channel -> streams; missing: 3
    std::set<std::string> intelligent;        // channels on intelligent-video devices

    int Attach(const Wyn::HubComponents&) override { return 0; }
    void Detach() override {}
    int SetIPavoEntity(Pavo::IPavoEntity*) override { return 0; }
    int SetInitCallback(Wyn::IInitCallback*) override { return 0; }
    int GetOrgFromSvr() override { return -1; }
    int ClearStatus() override { return 0; }
    int GetChnlStatus(const char*, int*) override { return -1; }
    bool IsRight(const char* channelId, int right, int) override
    {
        auto it = rights.find(channelId ? channelId : "");
        return it == rights.end() || (it->second & right) == right;
    }
    int AddListener(Wyn::IDeviceInfoListener*) override { return 0; }
    int RemoveListener(Wyn::IDeviceInfoListener*) override { return 0; }
    int GetDeviceInfo(const char* devId, Wyn::DeviceInfo* out) override
    {
        snprintf(out->id, sizeof(out->id), "%s", devId);
        snprintf(out->name, sizeof(out->name), "Device %s", devId);
        out->type = 1;
        return 0;
    }
    int GetDeviceStatus(const char*, int*) override { return -1; }
    int GetDeviceIdOfChannel(const std::string& channelId, std::string* devId) override
    {
        *devId = channelId.substr(0, channelId.find('$'));
        return 0;
    }
    int GetChannelInfo(const char* channelId, Wyn::EncChannelInfo* out, int*) override
    {
        auto it = names.find(channelId ? channelId : "");
        snprintf(out->name, sizeof(out->name), "%s", it == names.end() ? "" : it->second.c_str());
        snprintf(out->id, sizeof(out->id), "%s", channelId);
        return 0;
    }
    int GetBayChannelInfo(const char*, Wyn::BayChannel_Info*, int*) override { return -1; }
    int GetDeviceInfoByChannel(const char* channelId, Wyn::DeviceInfo* out) override
    {
        std::string dev;
        GetDeviceIdOfChannel(channelId, &dev);
        return GetDeviceInfo(dev.c_str(), out);
    }
    int GetUnitStreamCount(const char* deviceId, int, int* count) override
    {
        auto it = streamCounts.find(deviceId ? deviceId : "");
        *count = it == streamCounts.end() ? 3 : it->second;
        return 0;
    }
    bool IsChannelInOrg(const char*, const char*, bool) override { return true; }
    int IsOrgLoaded() override { return 1; }
    int GetChannelExtension(const char*, std::string*) override { return -1; }
};

} // namespace vwtest
