#pragma once
// The PTZ component: steers PTZ cameras and sends device commands through the
// SDK's PTZ and GB/T 28181 modules, checks rights, locks cameras, caches
// presets and cruises per camera and reports answers to its listeners.
//
// Results: 0 success, -1 a missing SDK module, object or argument, -2 a
// refused state; "seq" is the SDK module's request sequence (0 or more) or its
// negative error, passed through. Ids are UTF-8 texts valid during the call;
// a camera is its channel id "<device>$<unit type>$<unit index>$<channel>".
// Every operation may be called from any thread.
#include <vector>

#include "components/Ptz/IPtzListener.h"
#include "components/Ptz/PtzRecords.h"

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class IDeviceInfoComponent;

class IPtzComponent {
public:
    virtual ~IPtzComponent() = default;
    // 0; -1 entity null; -2 PTZ or GB/T 28181 module not available.
    virtual int Init(Pavo::IPavoEntity* entity) = 0;
    // 0; -1 when null. Enables right checks and organisation look-ups.
    virtual int SetDeviceInfo(IDeviceInfoComponent* deviceInfo) = 0;
    // 0 and the new id (1, 2, ... never reused); -1 when already registered.
    virtual int AddListener(IPtzListener* listener, int* id) = 0;
    virtual int DelListener(int id) = 0;
    // 1 when the user holds the PTZ right on the camera, else -1.
    virtual int HasPtzRight(const char* cameraId) = 0;
    virtual int ControlDirection(const char* cameraId, int direction, bool stop) = 0;
    virtual int PtzSite(const char* cameraId, int x, int y, int zoom, int mode) = 0;
    // Answered on OnQuerySitInfoResult.
    virtual int QueryPtzSite(const char* cameraId) = 0;
    // flag 1 lock, 2 unlock; the user interface passes mode 1.
    virtual int SetLock(const char* cameraId, int flag, int mode) = 0;
    // Step of the direction and lens commands of the camera (default 1); 0.
    virtual int SetStep(const char* cameraId, int step) = 0;
    virtual int EnableLight(const char* cameraId, bool on) = 0;
    virtual int EnableRainBrush(const char* cameraId, bool on) = 0;
    virtual int EnableInfrared(const char* cameraId, bool on) = 0;
    virtual int RefreshUserInfo() = 0;
    // Empties the camera's cached presets; answered on OnQueryPrePoint(Ex).
    virtual int QueryAllPrePoint(const char* cameraId) = 0;
    // Answered on OnPrepointOperResult.
    virtual int SetPrePoint(const char* cameraId, int number, const char* name) = 0;
    virtual int DelPrePoint(const char* cameraId, int number, const char* name) = 0;
    virtual int GotoPrePoint(const char* cameraId, int number, const char* name) = 0;
    // Empties the camera's cached cruises; answered on OnQueryCruise.
    virtual int QueryAllCruise(const char* cameraId, bool flag) = 0;
    // -2 while a client-run cruise of the camera runs; else the save's result.
    virtual int DelCruise(const char* cameraId, int number, bool saveMode) = 0;
    // onDevice: the device runs the cruise; else the component runs it.
    virtual int EnableCruise(const char* cameraId, bool start, int number, bool onDevice) = 0;
    // -1 null argument; -2 client-run cruise running; else the save's result.
    virtual int SetCruise(const char* cameraId, const PtzCruise* cruise, bool saveMode) = 0;
    // 0 and a copy of the cached list; -1 (list untouched) when nothing is cached.
    virtual int GetPrePointList(const char* cameraId, std::vector<PtzPrePoint>* out) = 0;
    virtual int GetCruiseList(const char* cameraId, std::vector<PtzCruise>* out) = 0;
    // true and the cruise number while a client-run cruise of the camera runs.
    virtual bool GetRunningCruise(const char* cameraId, int* number) = 0;
    virtual int RecTrack(const char* cameraId, bool record, int number) = 0;
    virtual int DelTrack(const char* cameraId, int number) = 0;
    virtual int EnableTrack(const char* cameraId, bool enable, int number) = 0;
    virtual int EnablePtzMenu(const char* cameraId, bool open) = 0;
    // direction 1 to 4.
    virtual int MovePtzMenu(const char* cameraId, int direction) = 0;
    virtual int OpenPtzMenuItem(const char* cameraId) = 0;
    virtual int CanclePtzMenu(const char* cameraId) = 0;
    virtual int AutoRotate(const char* cameraId, bool enable) = 0;
    virtual int ControlLineScan(const char* cameraId, bool start) = 0;
    // border 0 left, 1 right.
    virtual int SetBorder(const char* cameraId, int border) = 0;
    virtual int ControlAssisentPoint(const char* cameraId, bool open, int number) = 0;
    // direction 0 or 1.
    virtual int ChangeZoom(const char* cameraId, int direction, bool stop) = 0;
    virtual int ChangeFocus(const char* cameraId, int direction, bool stop) = 0;
    virtual int ChangeAperture(const char* cameraId, int direction, bool stop) = 0;
    // Unbinds the SDK, stops the threads and empties the listener registry; 0.
    virtual int UnInit() = 0;
    // The camera is in this client's locked-camera list.
    virtual bool IsPtzLocked(const char* cameraId) = 0;
    // Device operations: device id and a second id, passed to the GB/T 28181 module.
    virtual int AdjustTime(const char* deviceId, const char* secondId) = 0;
    virtual int GetDeviceStatusInfo(const char* deviceId, const char* secondId) = 0;
    virtual int GetDeviceInfo(const char* deviceId, const char* secondId) = 0;
    virtual int StartManualRecording(const char* deviceId, const char* secondId) = 0;
    virtual int StopManualRecording(const char* deviceId, const char* secondId) = 0;
    virtual int DeviceRecovery(const char* deviceId, const char* secondId) = 0;
    virtual int StopRecovery(const char* deviceId, const char* secondId) = 0;
    virtual int DeviceAlarmReset(const char* deviceId, const char* secondId) = 0;
    virtual int DeviceReboot(const char* deviceId, const char* secondId) = 0;
    virtual int FocusControl(const char* cameraId, int mode, float zoom, float focus) = 0;
    // Answered on OnQueryFocusStatueResult.
    virtual int QueryFocusStatus(const char* cameraId) = 0;
    virtual int SetAlarmInEnable(const char* cameraId, bool enable) = 0;
    virtual int QueryAlarmInStatus(const char* cameraId) = 0;
    virtual int PtzCtrlOut(const char* cameraId, bool open) = 0;
    // -1 for a null camera id; answered on OnFishEyeSetInfoResult.
    virtual int FishEyeSetInfo(const char* cameraId, int a, int b, int c) = 0;
    // -1 for a null camera id; answered on OnFishEyeControlResult.
    virtual int FishEyeControl(const char* cameraId, int a, int b, int c, int d) = 0;
};

} // namespace Wyn
