#pragma once
// An alarm-analysis component that keeps the alarm queries and listeners it
// is given; each query gets the next sequence number (or nextSequence when not positive).
#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"

namespace Wyn {

class FakeAlarm : public IAlarmAnalyseComponent {
public:
    int Attach(const HubComponents&) override { return 0; }
    void Detach() override {}
    int Init(Pavo::IPavoEntity*, IDeviceInfoComponent*) override { return 0; }
    int SetInitCallback(IInitCallback*) override { return 0; }
    int InitAlarmScheme() override { return 0; }
    int UnInit() override { return 0; }
    int GetTimeTemplateList(TimeTemplateMap&) override { return -1; }
    int GetAlarmSchemeList(SchemeInfoMap&) override { return -1; }
    int GetAlarmSchemeById(int32_t, AlarmSchemeData*) override { return -1; }
    int GetAlarmConfigBySchemeName(const char*, AlarmConfig*) override { return -1; }
    int SaveAlarmScheme(const char*, int32_t, int32_t, const char*, uint64_t, AlarmSchemeData*) override { return -1; }
    int DelAlarmScheme(int32_t) override { return -1; }
    int GetLinkVideoIds(const char*, int32_t, int64_t, std::list<std::string>&) override { return 0; }
    int QueryIvsbAlarmPic(int32_t, const char*, const char*, const char*) override { return -1; }
    int QueryAlarm(const Pavo::AlarmQueryCond* c, int32_t first, int32_t count, const char* text) override
    {
        sent.push_back({*c, first, count, text});
        return nextSequence > 0 ? nextSequence++ : nextSequence;
    }
    int ConfirmAlarm(const Pavo::ConfirmAlarmParam*) override { return -1; }
    int UnInitComponent() override { return 0; }
    int SetAnalyseEnable(bool) override { return 0; }
    int AddListen(IAlarmListener* l) override
    {
        listeners.push_back(l);
        return 0;
    }
    int DeleteListen(IAlarmListener* l) override
    {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
        return 0;
    }
    struct Sent {
        Pavo::AlarmQueryCond cond;
        int first, count;
        std::string text;
    };
    std::vector<Sent> sent;
    std::vector<IAlarmListener*> listeners;
    int nextSequence = 41;
};

} // namespace Wyn
