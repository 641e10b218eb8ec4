#pragma once
// A PTZ component that does nothing: no rights, no presets, every call 0.
#include <string>
#include <vector>

#include "components/Ptz/IPtzComponent.h"

class NullPtz : public Wyn::IPtzComponent {
public:
    int Init(Pavo::IPavoEntity*) override { return 0; }
    int SetDeviceInfo(Wyn::IDeviceInfoComponent*) override { return 0; }
    int AddListener(Wyn::IPtzListener*, int*) override { return 0; }
    int DelListener(int) override { return 0; }
    int HasPtzRight(const char*) override { return 0; }
    int ControlDirection(const char*, int, bool) override { return 0; }
    int PtzSite(const char*, int, int, int, int) override { return 0; }
    int QueryPtzSite(const char*) override { return 0; }
    int SetLock(const char*, int, int) override { return 0; }
    int SetStep(const char*, int) override { return 0; }
    int EnableLight(const char*, bool) override { return 0; }
    int EnableRainBrush(const char*, bool) override { return 0; }
    int EnableInfrared(const char*, bool) override { return 0; }
    int RefreshUserInfo() override { return 0; }
    int QueryAllPrePoint(const char*) override { return 0; }
    int SetPrePoint(const char*, int, const char*) override { return 0; }
    int DelPrePoint(const char*, int, const char*) override { return 0; }
    int GotoPrePoint(const char*, int, const char*) override { return 0; }
    int QueryAllCruise(const char*, bool) override { return 0; }
    int DelCruise(const char*, int, bool) override { return 0; }
    int EnableCruise(const char*, bool, int, bool) override { return 0; }
    int SetCruise(const char*, const Wyn::PtzCruise*, bool) override { return 0; }
    int GetPrePointList(const char*, std::vector<Wyn::PtzPrePoint>*) override { return 0; }
    int GetCruiseList(const char*, std::vector<Wyn::PtzCruise>*) override { return 0; }
    bool GetRunningCruise(const char*, int*) override { return false; }
    int RecTrack(const char*, bool, int) override { return 0; }
    int DelTrack(const char*, int) override { return 0; }
    int EnableTrack(const char*, bool, int) override { return 0; }
    int EnablePtzMenu(const char*, bool) override { return 0; }
    int MovePtzMenu(const char*, int) override { return 0; }
    int OpenPtzMenuItem(const char*) override { return 0; }
    int CanclePtzMenu(const char*) override { return 0; }
    int AutoRotate(const char*, bool) override { return 0; }
    int ControlLineScan(const char*, bool) override { return 0; }
    int SetBorder(const char*, int) override { return 0; }
    int ControlAssisentPoint(const char*, bool, int) override { return 0; }
    int ChangeZoom(const char*, int, bool) override { return 0; }
    int ChangeFocus(const char*, int, bool) override { return 0; }
    int ChangeAperture(const char*, int, bool) override { return 0; }
    int UnInit() override { return 0; }
    bool IsPtzLocked(const char*) override { return false; }
    int AdjustTime(const char*, const char*) override { return 0; }
    int GetDeviceStatusInfo(const char*, const char*) override { return 0; }
    int GetDeviceInfo(const char*, const char*) override { return 0; }
    int StartManualRecording(const char*, const char*) override { return 0; }
    int StopManualRecording(const char*, const char*) override { return 0; }
    int DeviceRecovery(const char*, const char*) override { return 0; }
    int StopRecovery(const char*, const char*) override { return 0; }
    int DeviceAlarmReset(const char*, const char*) override { return 0; }
    int DeviceReboot(const char*, const char*) override { return 0; }
    int FocusControl(const char*, int, float, float) override { return 0; }
    int QueryFocusStatus(const char*) override { return 0; }
    int SetAlarmInEnable(const char*, bool) override { return 0; }
    int QueryAlarmInStatus(const char*) override { return 0; }
    int PtzCtrlOut(const char*, bool) override { return 0; }
    int FishEyeSetInfo(const char*, int, int, int) override { return 0; }
    int FishEyeControl(const char*, int, int, int, int) override { return 0; }
};

// The output switches sent through the component: "ID open" or "ID close", in order.
class OutputPtz : public NullPtz {
public:
    std::vector<std::string> sent;
    int PtzCtrlOut(const char* id, bool open) override
    {
        sent.push_back(std::string(id) + (open ? " open" : " close"));
        return 0;
    }
};
