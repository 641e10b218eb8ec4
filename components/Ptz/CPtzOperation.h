#pragma once
// The PTZ component's facade: one reference of its engine, every operation
// forwarded to it; the hub's slot holds it (Attach binds the SDK entity and
// the device-information component, Detach unbinds them).
#include "components/Ptz/IPtzComponent.h"
#include "hub/IHubComponent.h"

namespace Wyn {

class CPtz;
class IPtzTimeSource;

class CPtzOperation : public IPtzComponent, public IHubComponent {
public:
    // The engine takes its clock and timer from time (the system's when null).
    explicit CPtzOperation(IPtzTimeSource* time = nullptr);
    ~CPtzOperation() override;
    CPtzOperation(const CPtzOperation&) = delete;
    CPtzOperation& operator=(const CPtzOperation&) = delete;

    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int Init(Pavo::IPavoEntity* entity) override;
    int SetDeviceInfo(IDeviceInfoComponent* deviceInfo) override;
    int AddListener(IPtzListener* listener, int* id) override;
    int DelListener(int id) override;
    int HasPtzRight(const char* cameraId) override;
    int ControlDirection(const char* cameraId, int direction, bool stop) override;
    int PtzSite(const char* cameraId, int x, int y, int zoom, int mode) override;
    int QueryPtzSite(const char* cameraId) override;
    int SetLock(const char* cameraId, int flag, int mode) override;
    int SetStep(const char* cameraId, int step) override;
    int EnableLight(const char* cameraId, bool on) override;
    int EnableRainBrush(const char* cameraId, bool on) override;
    int EnableInfrared(const char* cameraId, bool on) override;
    int RefreshUserInfo() override;
    int QueryAllPrePoint(const char* cameraId) override;
    int SetPrePoint(const char* cameraId, int number, const char* name) override;
    int DelPrePoint(const char* cameraId, int number, const char* name) override;
    int GotoPrePoint(const char* cameraId, int number, const char* name) override;
    int QueryAllCruise(const char* cameraId, bool flag) override;
    int DelCruise(const char* cameraId, int number, bool saveMode) override;
    int EnableCruise(const char* cameraId, bool start, int number, bool onDevice) override;
    int SetCruise(const char* cameraId, const PtzCruise* cruise, bool saveMode) override;
    int GetPrePointList(const char* cameraId, std::vector<PtzPrePoint>* out) override;
    int GetCruiseList(const char* cameraId, std::vector<PtzCruise>* out) override;
    bool GetRunningCruise(const char* cameraId, int* number) override;
    int RecTrack(const char* cameraId, bool record, int number) override;
    int DelTrack(const char* cameraId, int number) override;
    int EnableTrack(const char* cameraId, bool enable, int number) override;
    int EnablePtzMenu(const char* cameraId, bool open) override;
    int MovePtzMenu(const char* cameraId, int direction) override;
    int OpenPtzMenuItem(const char* cameraId) override;
    int CanclePtzMenu(const char* cameraId) override;
    int AutoRotate(const char* cameraId, bool enable) override;
    int ControlLineScan(const char* cameraId, bool start) override;
    int SetBorder(const char* cameraId, int border) override;
    int ControlAssisentPoint(const char* cameraId, bool open, int number) override;
    int ChangeZoom(const char* cameraId, int direction, bool stop) override;
    int ChangeFocus(const char* cameraId, int direction, bool stop) override;
    int ChangeAperture(const char* cameraId, int direction, bool stop) override;
    int UnInit() override;
    bool IsPtzLocked(const char* cameraId) override;
    int AdjustTime(const char* deviceId, const char* secondId) override;
    int GetDeviceStatusInfo(const char* deviceId, const char* secondId) override;
    int GetDeviceInfo(const char* deviceId, const char* secondId) override;
    int StartManualRecording(const char* deviceId, const char* secondId) override;
    int StopManualRecording(const char* deviceId, const char* secondId) override;
    int DeviceRecovery(const char* deviceId, const char* secondId) override;
    int StopRecovery(const char* deviceId, const char* secondId) override;
    int DeviceAlarmReset(const char* deviceId, const char* secondId) override;
    int DeviceReboot(const char* deviceId, const char* secondId) override;
    int FocusControl(const char* cameraId, int mode, float zoom, float focus) override;
    int QueryFocusStatus(const char* cameraId) override;
    int SetAlarmInEnable(const char* cameraId, bool enable) override;
    int QueryAlarmInStatus(const char* cameraId) override;
    int PtzCtrlOut(const char* cameraId, bool open) override;
    int FishEyeSetInfo(const char* cameraId, int a, int b, int c) override;
    int FishEyeControl(const char* cameraId, int a, int b, int c, int d) override;

    CPtz* Engine() const { return m_engine; }

private:
    CPtz* m_engine;
};

} // namespace Wyn
