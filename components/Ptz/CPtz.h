#pragma once
// The PTZ engine: commands go straight into the SDK's PTZ and GB/T 28181
// modules on the caller's thread; answers are queued to the engine's own
// thread (one thread, at most 1024 waiting messages), which updates the caches
// and calls the listeners; a one-second timer releases idle locks and steps
// the cruises that the client runs.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "components/Ptz/CCruise.h"
#include "components/Ptz/CCruiseConfig.h"
#include "components/Ptz/IPtzListener.h"
#include "components/Ptz/IPtzTimeSource.h"
#include "components/Ptz/PtzRecords.h"
#include "qbx/DMessageQueue.h"
#include "qbx/DTimerMgr.h"
#include "sdk/Src/PavoCBMessage.h"

namespace Pavo {
class IPavoEntity;
class IPavoGbt28181;
class IPavoGeneral;
class IPavoPtz;
} // namespace Pavo

namespace Wyn {

class IDeviceInfoComponent;
class IPtzComponent;
class CallbackInfoPtz;

class CPtz : public qbx::DTimerHandler, public qbx::DMessageQueueTpl<CPtz> {
public:
    static const int kQueueLimit = 1024;
    static const int kIdleSeconds = 30;
    static const int kRefreshUserMsg = 9000;
    static const int kLockBusy = 1001524;

    // Without a time source the system clock and a timer manager are used.
    explicit CPtz(IPtzTimeSource* time = nullptr);

    void SetFacade(IPtzComponent* facade) { m_facade = facade; }

    int Init(Pavo::IPavoEntity* entity);
    int UnInit();
    int SetDeviceInfo(IDeviceInfoComponent* deviceInfo);
    int AddListener(IPtzListener* listener, int* id);
    int DelListener(int id);
    int RefreshUserInfo();

    // Camera commands.
    int ControlDirection(const char* cameraId, int direction, bool stop);
    int ChangeZoom(const char* cameraId, int direction, bool stop);
    int ChangeFocus(const char* cameraId, int direction, bool stop);
    int ChangeAperture(const char* cameraId, int direction, bool stop);
    int PtzSite(const char* cameraId, int x, int y, int zoom, int mode);
    int QueryPtzSite(const char* cameraId);
    int SetStep(const char* cameraId, int step);
    int EnableLight(const char* cameraId, bool on);
    int EnableRainBrush(const char* cameraId, bool on);
    int EnableInfrared(const char* cameraId, bool on);
    int RecTrack(const char* cameraId, bool record, int number);
    int DelTrack(const char* cameraId, int number);
    int EnableTrack(const char* cameraId, bool enable, int number);
    int EnablePtzMenu(const char* cameraId, bool open);
    int MovePtzMenu(const char* cameraId, int direction);
    int OpenPtzMenuItem(const char* cameraId);
    int CanclePtzMenu(const char* cameraId);
    int AutoRotate(const char* cameraId, bool enable);
    int ControlLineScan(const char* cameraId, bool start);
    int SetBorder(const char* cameraId, int border);
    int ControlAssisentPoint(const char* cameraId, bool open, int number);
    int PtzCtrlOut(const char* cameraId, bool open);
    int SetAlarmInEnable(const char* cameraId, bool enable);
    int QueryAlarmInStatus(const char* cameraId);
    int FocusControl(const char* cameraId, int mode, float zoom, float focus);
    int QueryFocusStatus(const char* cameraId);
    int FishEyeSetInfo(const char* cameraId, int a, int b, int c);
    int FishEyeControl(const char* cameraId, int a, int b, int c, int d);

    // Locking and rights.
    int SetLock(const char* cameraId, int flag, int mode);
    bool IsPtzLocked(const char* cameraId);
    int HasPtzRight(const char* cameraId);

    // Presets and cruises.
    int QueryAllPrePoint(const char* cameraId);
    int SetPrePoint(const char* cameraId, int number, const char* name);
    int DelPrePoint(const char* cameraId, int number, const char* name);
    int GotoPrePoint(const char* cameraId, int number, const char* name);
    int GetPrePointList(const char* cameraId, std::vector<PtzPrePoint>* out);
    int QueryAllCruise(const char* cameraId, bool flag);
    int SetCruise(const char* cameraId, const PtzCruise* cruise, bool saveMode);
    int DelCruise(const char* cameraId, int number, bool saveMode);
    int EnableCruise(const char* cameraId, bool start, int number, bool onDevice);
    int GetCruiseList(const char* cameraId, std::vector<PtzCruise>* out);
    bool GetRunningCruise(const char* cameraId, int* number);

    // Device operations.
    int AdjustTime(const char* deviceId, const char* secondId);
    int GetDeviceStatusInfo(const char* deviceId, const char* secondId);
    int GetDeviceInfo(const char* deviceId, const char* secondId);
    int StartManualRecording(const char* deviceId, const char* secondId);
    int StopManualRecording(const char* deviceId, const char* secondId);
    int DeviceRecovery(const char* deviceId, const char* secondId);
    int StopRecovery(const char* deviceId, const char* secondId);
    int DeviceAlarmReset(const char* deviceId, const char* secondId);
    int DeviceReboot(const char* deviceId, const char* secondId);

    // Timer tick: idle-lock release, then the cruise step.
    void OnTimer(int timerId) override;
    int TimerId() const { return m_timerId; }

    // SDK callbacks (user value: the engine).
    static int OnGeneralCallback(int reserved, Pavo::PavoCBMessage* msg, void* user);
    static int OnPtzCallback(int reserved, Pavo::PavoCBMessage* msg, void* user);

protected:
    ~CPtz() override;

private:
    struct LockEntry {
        char cameraId[32];
        int64_t lastActivity;
    };
    struct CruiseEntry {
        std::vector<PtzCruise> list;
        std::unique_ptr<CCruiseConfig> model;
    };
    struct RunningCruise {
        int elapsed = 0;
        int stay = 0;
        std::unique_ptr<CCruise> cruise;
    };
    // Calls f on every listener under the registry mutex; how many were called.
    template <class F>
    int ForEachListener(F f);
    int Push(int type, Pavo::PavoCBMessage* record);
    void StartTimer();
    void RefreshLock(const char* cameraId);
    int StepOf(const char* cameraId) const;
    int DirectionOperation(const char* cameraId, int code, int value);
    int LensCommand(const char* cameraId, int type, bool stop);
    int SendPreset(int operation, const char* cameraId, int number, const char* name);
    int SaveCruisetoSDK(const char* cameraId, CCruiseConfig* model, bool saveMode);
    int StartCruise(const char* cameraId, int number);
    int StopCruise(const char* cameraId);
    void ReleaseIdleLock();
    void StepCruises();
    void GoToPoint(const char* cameraId, RunningCruise& run, const CCruisePrePoint* point);

    // Handlers of the engine thread.
    void OnLockBusy(qbx::DMessage* msg);
    void OnCtrlOutAnswer(qbx::DMessage* msg);
    void OnQueryPrepointAck(qbx::DMessage* msg);
    void OnQueryCruiseAck(qbx::DMessage* msg);
    void OnPTZCruiseOperResult(qbx::DMessage* msg);
    void OnLockAnswer(qbx::DMessage* msg);
    void OnPTZPrepointOperResult(qbx::DMessage* msg);
    void OnQueryPTZSitResult(qbx::DMessage* msg);
    void OnQueryFocusStatueResult(qbx::DMessage* msg);
    void OnAlarmInEnable(qbx::DMessage* msg);
    void OnAlarmInReport(qbx::DMessage* msg);
    void OnFishEyeAnswer(qbx::DMessage* msg);
    void OnNotifyRightGrabed(qbx::DMessage* msg);
    void OnUserDataChange(qbx::DMessage* msg);
    void OnDeviceAnswer(qbx::DMessage* msg);
    void OnRefreshUser(qbx::DMessage* msg);

    std::unique_ptr<IPtzTimeSource> m_ownTime;
    IPtzTimeSource* m_time;
    Pavo::IPavoPtz* m_ptz = nullptr;
    Pavo::IPavoGeneral* m_general = nullptr;
    Pavo::IPavoGbt28181* m_gbt = nullptr;
    IPtzComponent* m_facade = nullptr;

    std::mutex m_deviceInfoMutex;
    IDeviceInfoComponent* m_deviceInfo = nullptr;

    std::mutex m_timerMutex;
    std::atomic<int> m_timerId{-1};
    bool m_timerStarted = false;

    std::mutex m_listenerMutex;
    std::map<IPtzListener*, int> m_listeners;
    int m_listenerIds = 0;

    std::mutex m_lockMutex;
    std::vector<LockEntry> m_locked;

    std::map<std::string, int> m_steps; // caller's thread only

    std::mutex m_presetMutex;
    std::map<std::string, std::vector<PtzPrePoint>> m_presets;
    std::mutex m_runningMutex;
    std::map<std::string, RunningCruise> m_running;
    std::mutex m_cruiseMutex;
    std::map<std::string, CruiseEntry> m_cruises;
};

template <class F>
inline int CPtz::ForEachListener(F f)
{
    std::lock_guard<std::mutex> guard(m_listenerMutex);
    int called = 0;
    for (auto& entry : m_listeners)
        if (entry.first) {
            f(entry.first);
            ++called;
        }
    return called;
}

} // namespace Wyn
