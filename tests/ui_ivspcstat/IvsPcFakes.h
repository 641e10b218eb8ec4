#pragma once
// An intelligent-video module that records the people-count requests, and
// device records of two people-count channels.
#include <map>
#include <string>
#include <vector>

#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoIntelligent.h"
#include "tests/fakes/DeviceInfoFake.h"

namespace ivspctest {

struct Request {
    std::string kind; // "start", "page", "stop"
    std::string channel;
    int a = 0, b = 0, c = 0, d = 0;
    int sequence = -1; // what the call returned, carried by its answer
    bool answered = false;
};

class IntelligentFake : public Pavo::IPavoIntelligent {
public:
    int GetModuleType() override { return Pavo::PAVO_FUNC_INTELLIGENT; }
    int AddCallbackInfo(Pavo::PavoCallback cb, void* user) override
    {
        callback = cb;
        this->user = user;
        return 0;
    }
    int DelCallbackInfo(Pavo::PavoCallback, void*) override
    {
        callback = nullptr;
        return 0;
    }
    int GetIvsRule(const char*, int) override { return -1; }
    int QueryPersonCount(const char* id, int begin, int end, int unit) override
    {
        requests.push_back({"start", id, begin, end, unit, 0, refuseStart ? -1 : ++sequence});
        return requests.back().sequence;
    }
    int QueryPersonCountBypage(const char* id, int session, int first, int count) override
    {
        requests.push_back({"page", id, session, first, count, 0, ++sequence});
        return sequence;
    }
    int StopQueryPersonCount(const char* id, int session) override
    {
        requests.push_back({"stop", id, session, 0, 0, 0, ++sequence});
        return sequence;
    }
    // The sequence an answer carries: that of the oldest unanswered request of
    // this kind and channel (and session, unless -1); -1 when there is none.
    int AnswerTo(const std::string& kind, const std::string& channel, int session = -1)
    {
        for (Request& r : requests)
            if (!r.answered && r.sequence != -1 && r.kind == kind && r.channel == channel &&
                (session == -1 || r.a == session)) {
                r.answered = true;
                return r.sequence;
            }
        return -1;
    }
    int IntelligentManualTrack(const char*, int, int, int, int, int) override { return -1; }
    int MasterSlaveIntellManualTrack(const char*, int) override { return -1; }
    int MasterSlaveIntellFixedPointTrack(const char*, int, int) override { return -1; }

    Pavo::PavoCallback callback = nullptr;
    void* user = nullptr;
    std::vector<Request> requests;
    bool refuseStart = false;
    int sequence = 0;
};

class EntityFake : public Pavo::IPavoEntity {
public:
    explicit EntityFake(Pavo::IPavoFuncBase* module) : m_module(module) {}
    int32_t Init() override { return 0; }
    int32_t UnInit() override { return 0; }
    Pavo::IPavoFuncBase* GetFuncMdl(int32_t type) override
    {
        return type == Pavo::PAVO_FUNC_INTELLIGENT ? m_module : nullptr;
    }
    int32_t SetInitOptions(int32_t, int32_t, int32_t, int32_t) override { return 0; }
    void SetIgnoreOrgChange(bool) override {}
    int32_t SetDevInfoCompress(int32_t) override { return 0; }
    void SetPlainLoginAllowed(bool) override {}
    int32_t GetSequence() override { return 0; }

private:
    Pavo::IPavoFuncBase* m_module;
};

// Channels "pc1$1$0$0", "pc1$1$0$2" (device pc1, 10.0.0.9), "pc2$1$0$1" (device pc2, 10.0.0.3) and
// "pc3$1$0$1" (device pc3, 10.0.0.5).
class PeopleCountDevices : public Wyn::DeviceInfoFake {
public:
    int GetChnlDeviceInfo(const char* channel, Wyn::DeviceInfo* out) override
    {
        const std::string id(channel);
        if (id.rfind("pc1$", 0) == 0) {
            out->strDeviceId = "pc1";
            out->strDeviceIp = "10.0.0.9";
            return 0;
        }
        if (id.rfind("pc2$", 0) == 0) {
            out->strDeviceId = "pc2";
            out->strDeviceIp = "10.0.0.3";
            return 0;
        }
        if (id.rfind("pc3$", 0) == 0) { // registered with its address in strIp only
            out->strDeviceId = "pc3";
            out->strIp = "10.0.0.5";
            return 0;
        }
        return -1;
    }
    int GetDeviceStatus(const char*, int* status) override
    {
        *status = 1;
        return 0;
    }
    int GetChnlBaseInfo(const char* channel, Wyn::ChannelInfo* out) override
    {
        Wyn::DeviceInfo device;
        if (GetChnlDeviceInfo(channel, &device) != 0)
            return -1;
        const std::string id(channel);
        out->strChannelId = id;
        out->strName = id == "pc1$1$0$0" ? "门口 1" : id == "pc1$1$0$2" ? "Hall" : "Yard";
        if (names.count(id))
            out->strName = names[id];
        out->nChannelIndex = id.back() - '0';
        return 0;
    }
    std::map<std::string, std::string> names; // names in place of the usual ones
};

} // namespace ivspctest
