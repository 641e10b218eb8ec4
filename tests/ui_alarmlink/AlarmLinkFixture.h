#pragma once
// Fakes of the alarm-linkage tests: an organisation of a few cameras and
// alarm outputs, an SDK entity whose PTZ and power modules and a PTZ
// component that write every command they get into one journal (the PTZ
// component's outputs as "out", its SDK module's as "sdk out": the list
// switches outputs through the component).
#include <QString>
#include <QStringList>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "components/AlarmAnalyse/AlarmLinkInfo.h"
#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoPowerEnergy.h"
#include "sdk/Src/IPavoPtz.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/fakes/NullPtz.h"

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace linktest {

// Commands in the order they were sent.
QStringList& Journal();
inline int Note(const QString& line)
{
    Journal() << line;
    return 0;
}

// Cameras "d1$1$0$N" (N 1..40) of device d1, outputs "d2$4$0$N" of device d2
// (type 196609) with the output right unless N is 9, outputs "p1$4$0$N" of
// the power device p1 (type 801) without any right, and cameras "d3$1$0$N"
// the operator has no right on (their windows show "No device right").
class Devices : public Wyn::DeviceInfoFake {
public:
    bool IsRight(const char* id, int right, int unitType) override;
    int GetChnlDeviceInfo(const char* id, Wyn::DeviceInfo* out) override;
    int GetChnlBaseInfo(const char* id, Wyn::ChannelInfo* out) override;
    static std::string Camera(int n) { return "d1$1$0$" + std::to_string(n); }
    static std::string Output(int n) { return "d2$4$0$" + std::to_string(n); }
    static std::string PowerOutput(int n) { return "p1$4$0$" + std::to_string(n); }
    static std::string NoRightCamera(int n) { return "d3$1$0$" + std::to_string(n); }
};

class SdkPtz : public Pavo::IPavoPtz {
public:
    int GetModuleType() override { return 3; }
    int AddCallbackInfo(Pavo::PavoCallback, void*) override { return 0; }
    int DelCallbackInfo(Pavo::PavoCallback, void*) override { return 0; }
    int PtzDirection(int, const char*, int, int, const char*) override { return 0; }
    int PtzCameraOperation(int, const char*, int, int, const char*) override { return 0; }
    int PtzSit(const char*, int, int, int, int, const char*) override { return 0; }
    int PtzLockCamera(const char*, int, int) override { return 0; }
    int EnableLight(const char*, int) override { return 0; }
    int EnableRainBrush(const char*, int) override { return 0; }
    int EnableInfrared(const char*, int) override { return 0; }
    int QueryPrePoint(const char*) override { return 0; }
    int QueryPrePointTime(const char*) override { return 0; }
    int PrePointOperation(int, const char*, int, const char*) override { return 0; }
    int SetPtzTimeTask(const char*, const char*) override { return 0; }
    int QueryPtzTimeTask(const char*) override { return 0; }
    int TimePrePointOperation(int, const char*, int, const char*, const char*, const char*) override { return 0; }
    int SetPrePointTime(const char*, int, const char*, const char*, const char*) override { return 0; }
    int QueryCruise(const char*, int) override { return 0; }
    int SaveCruise(const char*, const char*, int) override { return 0; }
    int SaveCruiseToDevice(const char*, const char*, int) override { return 0; }
    int EnableCruise(const char*, int, int) override { return 0; }
    int PtzOpenOperation(int, const char*, int) override { return 0; }
    int DeviceCtrlOut(const char*, int, int) override { return 0; }
    int PtzCtrlOut(const char* id, int on, int, int) override
    {
        return Note(QStringLiteral("sdk out %1 %2").arg(QLatin1String(id)).arg(on));
    }
    int QueryPtzStatus(const char*) override { return 0; }
    int QueryAlarmInStatus(const char*, int) override { return 0; }
    int SetAlarmInEnable(const char*, int) override { return 0; }
    int QueryPtzSitInfo(const char*) override { return 0; }
    int QueryNvrChannelStatus(const char*) override { return 0; }
    int SubscribePtzSitInfo(const char*, int) override { return 0; }
    int FocusControl(const char*, int, float, float) override { return 0; }
    int QueryFocusStatus(const char*) override { return 0; }
    int QueryChannelViewInfo(const char*) override { return 0; }
    int QueryDeviceViewInfo(const char*) override { return 0; }
    int SetChannelViewInfo(const char*, int) override { return 0; }
    int QueryLotPoints(const char*, int) override { return 0; }
    int QueryAlarmOutStatus(const char*, int) override { return 0; }
    int QueryDeviceClusterStatus(const char*) override { return 0; }
    int FishEyeSetInfo(const char*, int, int, int) override { return 0; }
    int FishEyeControl(const char*, int, int, int, int) override { return 0; }
};

class SdkPower : public Pavo::IPavoPowerEnergy {
public:
    int GetModuleType() override { return 20; }
    int AddCallbackInfo(Pavo::PavoCallback, void*) override { return 0; }
    int DelCallbackInfo(Pavo::PavoCallback, void*) override { return 0; }
    int PowerEnergyCtrl(const char* dev, const char* id, int op, int label) override
    {
        return Note(QStringLiteral("power %1 %2 %3 %4").arg(QLatin1String(dev), QLatin1String(id)).arg(op).arg(label));
    }
    int PowerEnergyGetStatus(const char*, const char*, int) override { return 0; }
    int QueryPEPic(int, const char*, const char*, const char*) override { return 0; }
    int QueryPEDataCount(const char*, int, int64_t, int64_t, int) override { return 0; }
    int QueryPEData(const char*, int, int64_t, int64_t, int, int, int) override { return 0; }
};

class Entity : public Pavo::IPavoEntity {
public:
    int32_t Init() override { return 0; }
    int32_t UnInit() override { return 0; }
    Pavo::IPavoFuncBase* GetFuncMdl(int32_t type) override;
    int32_t SetInitOptions(int32_t, int32_t, int32_t, int32_t) override { return 0; }
    void SetIgnoreOrgChange(bool) override {}
    int32_t SetDevInfoCompress(int32_t) override { return 0; }
    void SetPlainLoginAllowed(bool) override {}
    int32_t GetSequence() override { return 0; }

    SdkPtz ptz;
    SdkPower power;
    bool withPower = true;
};

class Ptz : public NullPtz {
public:
    int PtzCtrlOut(const char* id, bool on) override
    {
        return Note(QStringLiteral("out %1 %2").arg(QLatin1String(id)).arg(on ? 1 : 0));
    }
    int GotoPrePoint(const char* id, int n, const char*) override
    {
        return Note(QStringLiteral("preset %1 %2").arg(QLatin1String(id)).arg(n));
    }
};

// An analysed alarm of source "src-N" (type), linking the given cameras
// (stay time, preset 0) and outputs (duration, switched by the linkage).
Wyn::AlarmLinkInfo* Alarm(int source, int type, const std::map<std::string, int>& cameras,
                          const std::map<std::string, int>& outputs = {});

// An operation log that keeps what it is told.
class OprLogNotes : public Wyn::IOprLogHandleComponent {
public:
    int Init(Pavo::IPavoEntity*) override { return 0; }
    void DetachComponent() override {}
    int AddListen(Wyn::IOprLogHandleListener*) override { return 0; }
    int DeleteListen(Wyn::IOprLogHandleListener*) override { return 0; }
    int UploadOprLog(int kind, int64_t, const char* id, const char* text, int) override
    {
        notes << QStringLiteral("%1 %2 %3").arg(kind).arg(QLatin1String(id), QString::fromUtf8(text));
        return 0;
    }
    int UploadLog(int, int64_t, const char*, const char*, int) override { return 0; }
    QStringList notes;
};

} // namespace linktest
