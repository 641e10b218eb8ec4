#pragma once
// An alarm analysis that records confirmations and listeners, a device table
// of one device "dev1" with channels "dev1$1$0$0" ("Gate") and "dev1$1$0$1"
// (no name), and a closer for message boxes.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <vector>

#include "components/AlarmAnalyse/IAlarmAnalyseComponent.h"
#include "tests/fakes/BoxCloser.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "ui/AlarmManage/QAlarmManageCtrl.h"
#include "ui/common/QMessageBoxEx.h"

namespace alarmtest {

class AnalyseFake : public Wyn::IAlarmAnalyseComponent {
public:
    int Attach(const Wyn::HubComponents&) override { return 0; }
    void Detach() override {}
    int Init(Pavo::IPavoEntity*, Wyn::IDeviceInfoComponent*) override { return 0; }
    int UnInit() override { return 0; }
    int SetInitCallback(Wyn::IInitCallback*) override { return 0; }
    int AddListen(Wyn::IAlarmListener* l) override
    {
        listeners.push_back(l);
        return 0;
    }
    int DeleteListen(Wyn::IAlarmListener* l) override
    {
        listeners.erase(std::remove(listeners.begin(), listeners.end(), l), listeners.end());
        return 0;
    }
    int InitAlarmScheme() override { return 0; }
    int GetTimeTemplateList(Wyn::TimeTemplateMap&) override { return -1; }
    int GetAlarmSchemeList(Wyn::SchemeInfoMap&) override { return -1; }
    int GetAlarmSchemeById(int32_t, AlarmSchemeData*) override { return -1; }
    int GetAlarmConfigBySchemeName(const char*, AlarmConfig*) override { return -1; }
    int SaveAlarmScheme(const char*, int32_t, int32_t, const char*, uint64_t, AlarmSchemeData*) override { return -1; }
    int DelAlarmScheme(int32_t) override { return -1; }
    int GetLinkVideoIds(const char*, int32_t, int64_t, std::list<std::string>& out) override
    {
        out.insert(out.end(), links.begin(), links.end());
        return 0;
    }
    int QueryIvsbAlarmPic(int32_t, const char*, const char* remote, const char* local) override
    {
        pictures.push_back({remote, local});
        return picSequence;
    }
    int QueryAlarm(const Pavo::AlarmQueryCond*, int32_t, int32_t, const char*) override { return 0; }
    int ConfirmAlarm(const Pavo::ConfirmAlarmParam* record) override
    {
        confirmed.push_back(*record);
        return 0;
    }
    int UnInitComponent() override { return 0; }
    int SetAnalyseEnable(bool) override { return 0; }

    std::vector<Wyn::IAlarmListener*> listeners;
    std::vector<Pavo::ConfirmAlarmParam> confirmed;
    std::vector<std::string> links;
    // Remote and local path of each picture request.
    std::vector<std::pair<std::string, std::string>> pictures;
    int picSequence = 0;
};

class DevicesFake : public Wyn::DeviceInfoFake {
public:
    int GetDeviceInfo(const char* id, Wyn::DeviceInfo* out) override
    {
        if (std::string(id) != "dev1")
            return -1;
        out->strDeviceId = "dev1";
        out->strName = "Lobby";
        out->nType = deviceType;
        return 0;
    }
    int GetChnlDeviceInfo(const char* channel, Wyn::DeviceInfo* out) override
    {
        const std::string id(channel);
        if (id != "dev1$1$0$0" && id != "dev1$1$0$1")
            return -1;
        return GetDeviceInfo("dev1", out);
    }
    int GetChnlBaseInfo(const char* channel, Wyn::ChannelInfo* out) override
    {
        if (std::string(channel) != "dev1$1$0$0")
            return -1;
        out->strName = "Gate";
        return 0;
    }
    int GetDevIdOfChnl(const std::string& channel, std::string* out) override
    {
        if (channel != "dev1$1$0$0" && channel != "dev1$1$0$1")
            return -1;
        *out = "dev1";
        return 0;
    }
    int GetBayChnlInfo(const char* channel, Wyn::BayChannelInfo* out) override
    {
        if (std::string(channel) != "dev1$1$0$0")
            return -1;
        out->strName = "Bay gate";
        return 0;
    }
    int GetChnlInfoByIndex(const char* dev, int unitType, int unit, int pos, Wyn::ChannelInfo* out, int) override
    {
        if (std::string(dev) != "dev1" || unitType != 1 || unit != 0 || pos != 0 || !firstChannel)
            return -1;
        out->strChannelId = "dev1$1$0$0";
        out->strName = "Gate";
        return 0;
    }
    int deviceType = 1;
    bool firstChannel = true;
};

using testkit::BoxCloser;

// Gives the centre a device table, an alarm analysis and, when given, a record query; nothing else.
inline int AttachCentre(Wyn::QAlarmManageCtrl& centre, Wyn::IDeviceInfoComponent* devices,
                        Wyn::IAlarmAnalyseComponent* analyse, Wyn::IQueryComponent* query = nullptr)
{
    return centre.SetComponents(nullptr, query, nullptr, nullptr, nullptr, nullptr, devices, analyse, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr);
}

} // namespace alarmtest
