#pragma once
// What the talk module tests give the module: a talk component that records
// its calls and whose results a test delivers from another thread, and a
// device-information component with a small organisation.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "components/TalkStream/ITalkStreamComponent.h"
#include "model/ChannelInfo.h"
#include "tests/fakes/DeviceInfoFake.h"

namespace talktest {

class FakeTalk : public Wyn::ITalkStreamComponent {
public:
    int Init(Pavo::IPavoEntity*) override { return 0; }
    void DetachComponent() override {}
    int AddListen(Wyn::ITalkStreamListener* l, int) override
    {
        listener = l;
        return 0;
    }
    int DeleteListen(Wyn::ITalkStreamListener* l, int) override
    {
        if (listener != l)
            return -7001;
        listener = nullptr;
        return 0;
    }
    int RunStatus() override { return status; }
    void GetTalkCamID(std::string& id) override { id = status == Wyn::TALK_TALKING ? camera : std::string(); }
    void GetDefaultMediaTran(int* type, int* b, int* r) override
    {
        *type = audioType;
        *b = bits;
        *r = rate;
    }
    void SetDefaultMediaTran(int, int type, int b, int r) override
    {
        audioType = type;
        bits = b;
        rate = r;
        defaults.push_back({type, b, r});
    }
    void SetAutoAdjust(bool on) override { autoAdjust = on; }
    int StartTalk(const char* id, int, Pavo::fPavoMediaDataCallBack, void*, int state) override
    {
        starts.push_back(id);
        lastState = state;
        if (status != Wyn::TALK_IDLE)
            return -7002;
        if (refuseStart)
            return -1;
        status = Wyn::TALK_TALKING;
        camera = id;
        return session;
    }
    int StopTalk(const char* id, int) override
    {
        stops.push_back(id);
        if (status == Wyn::TALK_BROADCASTING)
            return 0;
        if (status != Wyn::TALK_TALKING)
            return -7002;
        return session;
    }
    static void Audio(const char*, int, void*) {}
    Wyn::fTalkAudioCallback GetSdkAudioCallback() override { return &Audio; }
    void* GetSdkAudioUser() override { return this; }
    void ClearBroadCastCam() override { broadcast.clear(); }
    void AddBroadCastCam(const char* id, int) override { broadcast.push_back(id); }
    int StartBroadCast(Pavo::fPavoMediaDataCallBack, void*, int) override
    {
        if (status != Wyn::TALK_IDLE)
            return -7002;
        status = Wyn::TALK_BROADCASTING;
        return 0;
    }
    int StopBroadCast() override
    {
        if (status != Wyn::TALK_BROADCASTING)
            return -7002;
        status = Wyn::TALK_IDLE;
        ++broadcastStops;
        return 0;
    }
    // Runs a notification on another thread, as the component's callback thread does.
    template <class F>
    void FromComponentThread(F f)
    {
        std::thread t([&] { f(listener); });
        t.join();
    }

    Wyn::ITalkStreamListener* listener = nullptr;
    int status = Wyn::TALK_IDLE;
    std::string camera;
    int session = 7;
    bool refuseStart = false;
    int audioType = 3, bits = 16, rate = 8000;
    bool autoAdjust = false;
    int lastState = 0;
    int broadcastStops = 0;
    struct Format {
        int type, bits, rate;
    };
    std::vector<Format> defaults;
    std::vector<std::string> starts, stops, broadcast;
};

// Devices "D<n>" named "Device <n>", each with one video channel "D<n>$1$0$1";
// the talk right is held on the channels of `rights`.
class FakeOrg : public Wyn::DeviceInfoFake {
public:
    using Wyn::DeviceInfoFake::GetChnlInfo;
    using Wyn::DeviceInfoFake::GetChnlInfoByIndex;

    void Add(const std::string& id, int status = 1, bool channel = true, bool right = true, int type = 2)
    {
        Wyn::DeviceInfo d;
        d.strDeviceId = id;
        d.strName = "Device " + id.substr(1);
        d.strIp = "10.0.0." + id.substr(1);
        d.nType = type;
        d.strManufacturer = "1";
        devices[id] = d;
        statuses[id] = status;
        if (channel)
            channels[id] = id + "$1$0$1";
        if (right)
            rights.insert(id + "$1$0$1");
    }
    int GetDeviceInfo(const char* id, Wyn::DeviceInfo* out) override
    {
        auto it = devices.find(id ? id : "");
        if (it == devices.end())
            return -1;
        *out = it->second;
        return 0;
    }
    int GetChnlDeviceInfo(const char* id, Wyn::DeviceInfo* out) override
    {
        const std::string c = id ? id : "";
        return GetDeviceInfo(c.substr(0, c.find('$')).c_str(), out);
    }
    // Channels with a multicast group are found with it; others are not found.
    int GetChnlInfo(const char* id, Wyn::ChannelInfo* out, int unitType) override
    {
        auto it = multicast.find(id ? id : "");
        if (unitType != 1 || !out || it == multicast.end())
            return -1;
        auto* channel = static_cast<Wyn::EncChannelInfo*>(out);
        channel->strChannelId = it->first;
        channel->strMulticastIp = it->second.first;
        channel->nMulticastPort = it->second.second;
        return 0;
    }
    int GetDeviceStatus(const char* id, int* status) override
    {
        auto it = statuses.find(id ? id : "");
        if (it == statuses.end())
            return -1;
        *status = it->second;
        return 0;
    }
    int GetDevChnlTotal(const char* id, int unitType) override
    {
        return unitType == 1 && channels.count(id ? id : "") ? 1 : 0;
    }
    int GetChnlInfoByIndex(const char* id, int unitType, int, int pos, Wyn::ChannelInfo* out, int) override
    {
        auto it = channels.find(id ? id : "");
        if (unitType != 1 || pos != 0 || it == channels.end())
            return -1;
        out->strChannelId = it->second;
        out->strDeviceId = id;
        return 0;
    }
    bool IsRight(const char* channel, int right, int unitType) override
    {
        if (right == Zqo::RIGHT_LIVE)
            return unitType == 1 && liveRights.count(channel ? channel : "");
        return right == Zqo::RIGHT_TALK && unitType == 1 && rights.count(channel ? channel : "");
    }
    std::set<std::string> liveRights; // channels that may be watched
    std::map<std::string, std::pair<std::string, int>> multicast; // channel: its group address and port
    std::map<std::string, Wyn::DeviceInfo> devices;
    std::map<std::string, int> statuses;
    std::map<std::string, std::string> channels;
    std::set<std::string> rights;
};

} // namespace talktest
