#pragma once
// An engine on a real SDK entity (not logged in: its requests go nowhere),
// a small organisation, and a listener that records every call.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "components/AlarmAnalyse/CAlarmAnalyse.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "tests/fakes/DeviceInfoFake.h"

namespace alarmtest {

// Device "D1" (type 100) in department "001" with encoder channels D1$1$0$N
// and alarm inputs D1$3$0$N; device "D2" only in sub-department "001001";
// checkpoint device "B1" (type 501) whose checkpoint channels B1$1$0$1 and
// B1$1$0$2 stand at positions 0 and 1.
class Org : public Wyn::DeviceInfoFake {
public:
    bool inputRight = true;
    static bool Parse(const std::string& id, std::string& dev, int& unit, int& n)
    {
        size_t a = id.find('$');
        if (a == std::string::npos)
            return false;
        dev = id.substr(0, a);
        unit = std::atoi(id.c_str() + a + 1);
        n = std::atoi(id.c_str() + id.rfind('$') + 1);
        return dev == "D1" || dev == "D2" || dev == "B1";
    }
    int GetRootDepInfo(Wyn::DepInfo* out) override
    {
        out->strCoding = "001";
        return 0;
    }
    int GetDepChildCount(const char* code, int kind) override
    {
        if (std::string(code) == "001")
            return kind == 1 ? 1 : kind == 2 ? 3 : 1;
        return std::string(code) == "001001" ? 1 : -1;
    }
    int GetDepChildId(const char* code, int i, int kind, std::string* out) override
    {
        if (std::string(code) == "001001") {
            *out = kind == 0 ? "D2" : "D2$1$0$0";
            return 0;
        }
        *out = kind == 0 ? "D1" : "D1$1$0$" + std::to_string(i);
        return 0;
    }
    bool IsRight(const char*, int right, int unit) override { return inputRight && right == 64 && unit == 3; }
    int GetDeviceInfo(const char* dev, Wyn::DeviceInfo* out) override
    {
        const std::string id = dev;
        if (id != "D1" && id != "D2" && id != "B1")
            return -1;
        out->strDeviceId = dev;
        out->strName = std::string("Device ") + dev;
        out->nType = id == "B1" ? 501 : 100;
        return 0;
    }
    int GetSecondChnlCount(const char* dev, int unit) override
    {
        return std::string(dev) == "B1" && unit == 1 ? 2 : -1;
    }
    int GetBayChnlInfoByIndex(const char* dev, int unit, int pos, Wyn::BayChannelInfo* out) override
    {
        if (std::string(dev) != "B1" || unit != 1 || pos < 0 || pos > 1)
            return -1;
        return GetBayChnlInfo(("B1$1$0$" + std::to_string(pos + 1)).c_str(), out);
    }
    int GetBayChnlInfo(const char* id, Wyn::BayChannelInfo* out) override
    {
        std::string dev;
        int unit, n;
        if (!Parse(id, dev, unit, n) || dev != "B1")
            return -1;
        out->strChannelId = id;
        out->strName = "Lane" + std::to_string(n);
        out->nChannelIndex = n;
        return 0;
    }
    int GetChnlDeviceInfo(const char* id, Wyn::DeviceInfo* out) override
    {
        std::string dev;
        int unit, n;
        return Parse(id, dev, unit, n) ? GetDeviceInfo(dev.c_str(), out) : GetDeviceInfo(id, out);
    }
    int GetDevIdOfChnl(const std::string& id, std::string* out) override
    {
        int unit, n;
        return Parse(id, *out, unit, n) ? 0 : -1;
    }
    int GetChnlBaseInfo(const char* id, Wyn::ChannelInfo* out) override
    {
        std::string dev;
        int unit, n;
        if (!Parse(id, dev, unit, n))
            return -1;
        out->strChannelId = id;
        out->strName = "Ch" + std::to_string(n);
        out->strDeviceId = dev;
        out->nChannelIndex = n;
        return 0;
    }
    int GetChnlInfoByIndex(const char* dev, int unit, int, int n, Wyn::ChannelInfo* out, int) override
    {
        if (std::string(dev) != "D1" && std::string(dev) != "D2")
            return -1;
        return GetChnlBaseInfo((std::string(dev) + "$" + std::to_string(unit) + "$0$" + std::to_string(n)).c_str(),
                               out);
    }
};

struct Call {
    std::string what;
    long long id = 0;
    int value = 0;
    std::string text;
    qbx::DRef<Wyn::AlarmLinkInfo> info;
};

class Recorder : public Wyn::IAlarmListener {
public:
    int OnAlarmNotify(Wyn::AlarmLinkInfo* i) override
    {
        return Add({"alarm", 0, i->m_nAlarmLevel, i->m_strSourceId, qbx::DRef<Wyn::AlarmLinkInfo>(i)});
    }
    int OnSystemAlarmNotify(Wyn::AlarmLinkInfo* i) override
    {
        return Add({"system", 0, i->m_nAlarmType, i->m_strSourceId, {}});
    }
    int OnSaveAlarmScheme(int r, long long id, const char* n) override { return Add({"save", id, r, n, {}}); }
    int OnDelAlarmScheme(int r, long long id, const char* n) override { return Add({"del", id, r, n, {}}); }
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e k, int id, const char* n) override
    {
        return Add({"template", id, int(k), n ? n : "(null)", {}});
    }
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e k, long long id, const char* n, const char* m) override
    {
        return Add({"scheme", id, int(k), std::string(n) + "|" + m, {}});
    }
    int OnAlarmIvsNotify(const char* cam, int type, int, const char*, const char*, long long, const char*, const char*,
                         int, const char*, int) override
    {
        return Add({"ivs", 0, type, cam, {}});
    }
    int OnADSReportAlarm(Pavo::ADSReportAlarmMsg* m) override
    {
        return Add({"report", 0, m->nAlarmType, m->szSourceId, {}});
    }
    int OnQueryIvsbPicData(Pavo::QueryIvsbAlarmPicMsg* m) override
    {
        return Add({"pic", 0, m->nOperType, m->szId, {}});
    }

    // Waits until a call of that kind arrives; its index or -1.
    int Wait(const std::string& what, int timeoutMs = 10000, size_t from = 0)
    {
        std::unique_lock<std::mutex> g(m_lock);
        int found = -1;
        m_cv.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] {
            for (size_t i = from; i < m_calls.size(); ++i)
                if (m_calls[i].what == what)
                    return (found = int(i)) >= 0;
            return false;
        });
        return found;
    }
    std::vector<Call> Calls()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_calls;
    }
    size_t Count(const std::string& what)
    {
        size_t n = 0;
        for (const Call& c : Calls())
            n += c.what == what ? 1 : 0;
        return n;
    }

private:
    int Add(Call c)
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_calls.push_back(std::move(c));
        m_cv.notify_all();
        return 0;
    }
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<Call> m_calls;
};

// A scheme document: metadata, its configuration as first link text, rules.
inline std::string SchemeText(uint64_t id, const std::string& name, int defaultLevel, const std::string& rules,
                              const std::string& periods = "", const std::string& links = "")
{
    std::string config = "<AlarmConfig><Notice><AlarmType id=\"3\" name=\"motion\" file=\"m.wav\"/></Notice><Other>"
                         "<LoopCount value=\"2\"/><TimePeriod defaultlevel=\"" +
                         std::to_string(defaultLevel) + "\" divide=\"0\">" + periods + "</TimePeriod></Other>" + links +
                         "</AlarmConfig>";
    std::string sid = std::to_string(id);
    return "<Alarm><AlarmMetadata schemeID=\"" + sid + "\" templateID=\"0\" schemeName=\"" + name +
           "\"/><AlarmLink schemeID=\"" + sid + "\"><Todo><![CDATA[" + config + "]]></Todo></AlarmLink>" + rules +
           "</Alarm>";
}

inline std::string Rule(uint64_t id, int ruleNo, const std::string& types, const std::string& object)
{
    return "<AlarmEnable schemeID=\"" + std::to_string(id) + "\" ruleID=\"" + std::to_string(ruleNo) + "\"><Type>" +
           types + "</Type><Object>" + object + "</Object></AlarmEnable>";
}

inline std::string Type(int t)
{
    return "<AlarmType type=\"" + std::to_string(t) + "\" baseType=\"" + std::to_string(t) + "\"/>";
}

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Pavo::RegisterFuncModules();
        entity = Pavo::PavoFactory::CreateSDKEntity(1);
        ASSERT_NE(nullptr, entity);
        entity->Init();
        ASSERT_EQ(0, engine.Init(entity, &org));
        ASSERT_EQ(0, engine.AddListen(&rec));
    }
    void TearDown() override
    {
        engine.UnInit();
        Pavo::PavoFactory::ReleaseSDKEntity(entity);
    }

    template <class T>
    static qbx::DRef<Pavo::PavoCBMessage> Msg(T* m)
    {
        return qbx::DRef<Pavo::PavoCBMessage>::adopt(m);
    }
    // A scheme file answer of the database id and status.
    void GiveScheme(int dbId, int status, const std::string& name, const std::string& text, int templateId = 0,
                    int seq = 0)
    {
        auto* m = new Pavo::GetSchemeFileMsg();
        m->nSequence = seq;
        m->nSchemeId = dbId;
        m->nDBId = status;
        std::strncpy(m->szSchemeName, name.c_str(), sizeof m->szSchemeName - 1);
        m->nTemplateId = templateId;
        m->data.Set(text.data(), int(text.size()));
        engine.PushPavoMsg(Msg(m));
    }
    void GiveList(const std::vector<std::pair<std::string, int>>& entries)
    {
        auto* m = new Pavo::GetSchemeListMsg();
        m->nCount = int(entries.size());
        int db = 1;
        for (const auto& e : entries) {
            Pavo::SchemeInfo s;
            std::strncpy(s.szSchemeName, e.first.c_str(), sizeof s.szSchemeName - 1);
            s.nStatus = e.second;
            s.nDBId = db++;
            m->pSchemes.push_back(s);
        }
        engine.PushPavoMsg(Msg(m));
    }
    // Waits until every message before it was handled.
    void Settle()
    {
        size_t before = rec.Calls().size();
        auto* m = new Pavo::QueryIvsbAlarmPicMsg();
        m->nOperType = 77;
        engine.PushPavoMsg(Msg(m));
        ASSERT_GE(rec.Wait("pic", 10000, before), 0);
    }
    void Report(const std::string& source, int type, int64_t time = 1700000000, int kind = Pavo::PAVO_KIND_NOTIFY)
    {
        auto* m = new Pavo::ADSReportAlarmMsg();
        std::strncpy(m->szSourceId, source.c_str(), sizeof m->szSourceId - 1);
        m->nAlarmType = type;
        m->nAlarmTime = time;
        m->nKind = kind;
        std::strcpy(m->szAlarmId, "A-1");
        engine.PushPavoMsg(Msg(m));
    }

    Pavo::IPavoEntity* entity = nullptr;
    Org org;
    Recorder rec;
    Wyn::CAlarmAnalyse engine;
};

inline std::string LogSince(std::streamoff from)
{
    std::ifstream in(qbx::DPrintLog::instance()->LogPath(), std::ios::binary);
    in.seekg(from);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline std::streamoff LogSize()
{
    std::ifstream in(qbx::DPrintLog::instance()->LogPath(), std::ios::binary | std::ios::ate);
    return in ? std::streamoff(in.tellg()) : 0;
}

} // namespace alarmtest
