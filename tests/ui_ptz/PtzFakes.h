#pragma once
// Fakes of the PTZ panel's tests: a PTZ component that records every call,
// an operation-log component that records every record, and a play window
// whose window records the test sets.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "components/OprLog/IOprLogHandleComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "ui/VideoWnd/QBasePlayWnd.h"

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{' << l.join(QStringLiteral(" | ")).toStdString() << '}';
}

namespace ptztest {

// Every call is one line "Name(camera,arg,...)"; bools are 0/1, floats two decimals.
class FakePtz : public Wyn::IPtzComponent {
public:
    QStringList calls;
    int right = 1;
    bool locked = false;
    int setCruiseResult = 0;
    std::map<std::string, std::vector<Wyn::PtzPrePoint>> presets;
    std::map<std::string, std::vector<Wyn::PtzCruise>> cruises;
    std::vector<Wyn::IPtzListener*> listeners;

    // Calls except the queries and checks that change nothing on the camera.
    QStringList Commands() const;
    void Clear() { calls.clear(); }

    int Init(Pavo::IPavoEntity*) override { return 0; }
    int SetDeviceInfo(Wyn::IDeviceInfoComponent*) override { return 0; }
    int AddListener(Wyn::IPtzListener* l, int* id) override;
    int DelListener(int id) override;
    int HasPtzRight(const char* c) override { return Rec("HasPtzRight", c, {}), right; }
    int ControlDirection(const char* c, int d, bool s) override { return Rec("ControlDirection", c, {d, s}); }
    int PtzSite(const char* c, int x, int y, int z, int m) override { return Rec("PtzSite", c, {x, y, z, m}); }
    int QueryPtzSite(const char* c) override { return Rec("QueryPtzSite", c, {}); }
    int SetLock(const char* c, int f, int m) override { return Rec("SetLock", c, {f, m}); }
    int SetStep(const char* c, int s) override { return Rec("SetStep", c, {s}), 0; }
    int EnableLight(const char* c, bool on) override { return Rec("EnableLight", c, {on}); }
    int EnableRainBrush(const char* c, bool on) override { return Rec("EnableRainBrush", c, {on}); }
    int EnableInfrared(const char* c, bool on) override { return Rec("EnableInfrared", c, {on}); }
    int RefreshUserInfo() override { return 0; }
    int QueryAllPrePoint(const char* c) override { return Rec("QueryAllPrePoint", c, {}); }
    int SetPrePoint(const char* c, int n, const char* name) override { return Rec("SetPrePoint", c, {n}, name); }
    int DelPrePoint(const char* c, int n, const char* name) override { return Rec("DelPrePoint", c, {n}, name); }
    int GotoPrePoint(const char* c, int n, const char* name) override { return Rec("GotoPrePoint", c, {n}, name); }
    int QueryAllCruise(const char* c, bool f) override { return Rec("QueryAllCruise", c, {f}); }
    int DelCruise(const char* c, int n, bool s) override { return Rec("DelCruise", c, {n, s}); }
    int EnableCruise(const char* c, bool st, int n, bool d) override { return Rec("EnableCruise", c, {st, n, d}); }
    int SetCruise(const char* c, const Wyn::PtzCruise* cruise, bool s) override;
    int GetPrePointList(const char* c, std::vector<Wyn::PtzPrePoint>* out) override;
    int GetCruiseList(const char* c, std::vector<Wyn::PtzCruise>* out) override;
    bool GetRunningCruise(const char*, int*) override { return false; }
    int RecTrack(const char* c, bool r, int n) override { return Rec("RecTrack", c, {r, n}); }
    int DelTrack(const char* c, int n) override { return Rec("DelTrack", c, {n}); }
    int EnableTrack(const char* c, bool e, int n) override { return Rec("EnableTrack", c, {e, n}); }
    int EnablePtzMenu(const char* c, bool o) override { return Rec("EnablePtzMenu", c, {o}); }
    int MovePtzMenu(const char* c, int d) override { return Rec("MovePtzMenu", c, {d}); }
    int OpenPtzMenuItem(const char* c) override { return Rec("OpenPtzMenuItem", c, {}); }
    int CanclePtzMenu(const char* c) override { return Rec("CanclePtzMenu", c, {}); }
    int AutoRotate(const char* c, bool e) override { return Rec("AutoRotate", c, {e}); }
    int ControlLineScan(const char* c, bool s) override { return Rec("ControlLineScan", c, {s}); }
    int SetBorder(const char* c, int b) override { return Rec("SetBorder", c, {b}); }
    int ControlAssisentPoint(const char* c, bool o, int n) override { return Rec("ControlAssisentPoint", c, {o, n}); }
    int ChangeZoom(const char* c, int d, bool s) override { return Rec("ChangeZoom", c, {d, s}); }
    int ChangeFocus(const char* c, int d, bool s) override { return Rec("ChangeFocus", c, {d, s}); }
    int ChangeAperture(const char* c, int d, bool s) override { return Rec("ChangeAperture", c, {d, s}); }
    int UnInit() override { return 0; }
    bool IsPtzLocked(const char*) override { return locked; }
    int AdjustTime(const char* d, const char* s) override { return Rec2("AdjustTime", d, s); }
    int GetDeviceStatusInfo(const char* d, const char* s) override { return Rec2("GetDeviceStatusInfo", d, s); }
    int GetDeviceInfo(const char* d, const char* s) override { return Rec2("GetDeviceInfo", d, s); }
    int StartManualRecording(const char* d, const char* s) override { return Rec2("StartManualRecording", d, s); }
    int StopManualRecording(const char* d, const char* s) override { return Rec2("StopManualRecording", d, s); }
    int DeviceRecovery(const char* d, const char* s) override { return Rec2("DeviceRecovery", d, s); }
    int StopRecovery(const char* d, const char* s) override { return Rec2("StopRecovery", d, s); }
    int DeviceAlarmReset(const char* d, const char* s) override { return Rec2("DeviceAlarmReset", d, s); }
    int DeviceReboot(const char* d, const char* s) override { return Rec2("DeviceReboot", d, s); }
    int FocusControl(const char* c, int mode, float z, float f) override;
    int QueryFocusStatus(const char* c) override { return Rec("QueryFocusStatus", c, {}); }
    int SetAlarmInEnable(const char* c, bool e) override { return Rec("SetAlarmInEnable", c, {e}); }
    int QueryAlarmInStatus(const char* c) override { return Rec("QueryAlarmInStatus", c, {}); }
    int PtzCtrlOut(const char* c, bool o) override { return Rec("PtzCtrlOut", c, {o}); }
    int FishEyeSetInfo(const char* c, int a, int b, int d) override { return Rec("FishEyeSetInfo", c, {a, b, d}); }
    int FishEyeControl(const char* c, int a, int b, int d, int e) override
    {
        return Rec("FishEyeControl", c, {a, b, d, e});
    }

private:
    int Rec(const char* name, const char* camera, std::initializer_list<int> args, const char* text = nullptr);
    int Rec2(const char* name, const char* a, const char* b);
    int m_nextId = 0;
};

struct LogRecord {
    int type;
    QString camera;
    QString text;
    int user;
};

class FakeOprLog : public Wyn::IOprLogHandleComponent {
public:
    std::vector<LogRecord> records;
    QStringList Texts() const;

    int Init(Pavo::IPavoEntity*) override { return 0; }
    void DetachComponent() override {}
    int AddListen(Wyn::IOprLogHandleListener*) override { return 0; }
    int DeleteListen(Wyn::IOprLogHandleListener*) override { return 0; }
    int UploadOprLog(int type, int64_t, const char* camera, const char* text, int user) override;
    int UploadLog(int, int64_t, const char*, const char*, int) override { return 0; }
};

// Play window of four cells whose records the test writes.
class TestPlayWnd : public Wyn::QBasePlayWnd {
public:
    TestPlayWnd();
    void SetWnd(int index, const QString& camera, int videoState, int manufacturer = 1);

protected:
    Wyn::BaseWndInfo* NewWndInfo() override;
    int CopyWndInfo(Wyn::BaseWndInfo* dst, const Wyn::BaseWndInfo* src) const override;
};

Wyn::PtzPrePoint Preset(int number, const char* name);
Wyn::PtzCruise Cruise(int id, const char* name, std::vector<std::pair<int, int>> codeAndStay);

} // namespace ptztest
