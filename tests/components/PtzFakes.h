#pragma once
// Stand-ins of the SDK's PTZ and GB/T 28181 function modules and of its
// entity: every request is kept as one text "Name(arg,arg,...)" and answered
// with the next sequence number (or a chosen result); answers are handed to
// the registered callbacks as the SDK would, from the test's thread.
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "qbx/DRefObj.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGbt28181.h"
#include "sdk/Src/IPavoPtz.h"

namespace ptztest {

class FakeCalls {
public:
    std::vector<std::string> Calls()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_calls;
    }
    std::string Last()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_calls.empty() ? std::string() : m_calls.back();
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        return m_calls.size();
    }
    void Clear()
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_calls.clear();
    }
    // Result of the following requests; 0 or more means "the next sequence".
    void SetResult(int rc) { m_result = rc; }

protected:
    int Call(const char* name, const std::string& args)
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_calls.push_back(std::string(name) + "(" + args + ")");
        return m_result < 0 ? m_result : m_sequence++;
    }
    static std::string S(const char* s) { return s ? s : "null"; }
    static std::string F(float f)
    {
        char b[32];
        std::snprintf(b, sizeof b, "%g", f);
        return b;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_calls;
    int m_result = 0;
    int m_sequence = 1;
};

template <class Module>
class FakeModule : public Module, public FakeCalls {
public:
    int GetModuleType() override { return 0; }
    int AddCallbackInfo(Pavo::PavoCallback callback, void* user) override
    {
        m_callback = callback;
        m_user = user;
        return 0;
    }
    int DelCallbackInfo(Pavo::PavoCallback, void*) override
    {
        m_callback = nullptr;
        m_user = nullptr;
        return 0;
    }
    bool Registered() const { return m_callback != nullptr; }
    // Hands the record to the registered callback; its result, or -100 without one.
    int Deliver(Pavo::PavoCBMessage* record) { return m_callback ? m_callback(0, record, m_user) : -100; }

private:
    Pavo::PavoCallback m_callback = nullptr;
    void* m_user = nullptr;
};

class FakePtz : public FakeModule<Pavo::IPavoPtz> {
public:
    int PtzDirection(int nCommand, const char* szCameraId, int nStep, int bStop, const char* szSn) override
    {
        return Call("PtzDirection", std::to_string(nCommand) + "," + S(szCameraId) + "," + std::to_string(nStep) + "," +
                                        std::to_string(bStop) + "," + S(szSn));
    }
    int PtzCameraOperation(int nType, const char* szCameraId, int nStep, int bStop, const char* szSn) override
    {
        return Call("PtzCameraOperation", std::to_string(nType) + "," + S(szCameraId) + "," + std::to_string(nStep) +
                                              "," + std::to_string(bStop) + "," + S(szSn));
    }
    int PtzSit(const char* szCameraId, int nPointX, int nPointY, int nPointZ, int nExtend, const char* szSn) override
    {
        return Call("PtzSit", S(szCameraId) + "," + std::to_string(nPointX) + "," + std::to_string(nPointY) + "," +
                                  std::to_string(nPointZ) + "," + std::to_string(nExtend) + "," + S(szSn));
    }
    int PtzLockCamera(const char* szCameraId, int nLockCommand, int nTarget) override
    {
        return Call("PtzLockCamera",
                    S(szCameraId) + "," + std::to_string(nLockCommand) + "," + std::to_string(nTarget));
    }
    int EnableLight(const char* szCameraId, int nOpen) override
    {
        return Call("EnableLight", S(szCameraId) + "," + std::to_string(nOpen));
    }
    int EnableRainBrush(const char* szCameraId, int nOpen) override
    {
        return Call("EnableRainBrush", S(szCameraId) + "," + std::to_string(nOpen));
    }
    int EnableInfrared(const char* szCameraId, int nOpen) override
    {
        return Call("EnableInfrared", S(szCameraId) + "," + std::to_string(nOpen));
    }
    int QueryPrePoint(const char* szCameraId) override { return Call("QueryPrePoint", S(szCameraId)); }
    int QueryPrePointTime(const char* szCameraId) override { return Call("QueryPrePointTime", S(szCameraId)); }
    int PrePointOperation(int nOperType, const char* szCameraId, int nPointNumber, const char* szPointName) override
    {
        return Call("PrePointOperation", std::to_string(nOperType) + "," + S(szCameraId) + "," +
                                             std::to_string(nPointNumber) + "," + S(szPointName));
    }
    int SetPtzTimeTask(const char* szCameraId, const char* szTaskText) override
    {
        return Call("SetPtzTimeTask", S(szCameraId) + "," + S(szTaskText));
    }
    int QueryPtzTimeTask(const char* szCameraId) override { return Call("QueryPtzTimeTask", S(szCameraId)); }
    int TimePrePointOperation(int nOperType, const char* szCameraId, int nPointNumber, const char* szBeginTime,
                              const char* szEndTime, const char* szPointName) override
    {
        return Call("TimePrePointOperation", std::to_string(nOperType) + "," + S(szCameraId) + "," +
                                                 std::to_string(nPointNumber) + "," + S(szBeginTime) + "," +
                                                 S(szEndTime) + "," + S(szPointName));
    }
    int SetPrePointTime(const char* szCameraId, int nPointNumber, const char* szPointName, const char* szBeginTime,
                        const char* szEndTime) override
    {
        return Call("SetPrePointTime", S(szCameraId) + "," + std::to_string(nPointNumber) + "," + S(szPointName) + "," +
                                           S(szBeginTime) + "," + S(szEndTime));
    }
    int QueryCruise(const char* szCameraId, int nUserId) override
    {
        return Call("QueryCruise", S(szCameraId) + "," + std::to_string(nUserId));
    }
    int SaveCruise(const char* szCameraId, const char* szCruiseXml, int nLen) override
    {
        return Call("SaveCruise", S(szCameraId) + "," + S(szCruiseXml) + "," + std::to_string(nLen));
    }
    int SaveCruiseToDevice(const char* szCameraId, const char* szCruiseXml, int nLen) override
    {
        return Call("SaveCruiseToDevice", S(szCameraId) + "," + S(szCruiseXml) + "," + std::to_string(nLen));
    }
    int EnableCruise(const char* szCameraId, int nCruiseNumber, int bStop) override
    {
        return Call("EnableCruise", S(szCameraId) + "," + std::to_string(nCruiseNumber) + "," + std::to_string(bStop));
    }
    int PtzOpenOperation(int nCommand, const char* szCameraId, int nParam) override
    {
        return Call("PtzOpenOperation", std::to_string(nCommand) + "," + S(szCameraId) + "," + std::to_string(nParam));
    }
    int DeviceCtrlOut(const char* szDeviceId, int nOutChannel, int bOpen) override
    {
        return Call("DeviceCtrlOut", S(szDeviceId) + "," + std::to_string(nOutChannel) + "," + std::to_string(bOpen));
    }
    int PtzCtrlOut(const char* szCameraId, int bOpen, int nParam1, int nParam2) override
    {
        return Call("PtzCtrlOut", S(szCameraId) + "," + std::to_string(bOpen) + "," + std::to_string(nParam1) + "," +
                                      std::to_string(nParam2));
    }
    int QueryPtzStatus(const char* szCameraId) override { return Call("QueryPtzStatus", S(szCameraId)); }
    int QueryAlarmInStatus(const char* szCameraId, int bAllChannels) override
    {
        return Call("QueryAlarmInStatus", S(szCameraId) + "," + std::to_string(bAllChannels));
    }
    int SetAlarmInEnable(const char* szCameraId, int bEnable) override
    {
        return Call("SetAlarmInEnable", S(szCameraId) + "," + std::to_string(bEnable));
    }
    int QueryPtzSitInfo(const char* szCameraId) override { return Call("QueryPtzSitInfo", S(szCameraId)); }
    int QueryNvrChannelStatus(const char* szNvrDeviceId) override
    {
        return Call("QueryNvrChannelStatus", S(szNvrDeviceId));
    }
    int SubscribePtzSitInfo(const char* szCameraId, int nSubFlag) override
    {
        return Call("SubscribePtzSitInfo", S(szCameraId) + "," + std::to_string(nSubFlag));
    }
    int FocusControl(const char* szCameraId, int nMode, float fFocus, float fZoom) override
    {
        return Call("FocusControl", S(szCameraId) + "," + std::to_string(nMode) + "," + F(fFocus) + "," + F(fZoom));
    }
    int QueryFocusStatus(const char* szCameraId) override { return Call("QueryFocusStatus", S(szCameraId)); }
    int QueryChannelViewInfo(const char* szCameraId) override { return Call("QueryChannelViewInfo", S(szCameraId)); }
    int QueryDeviceViewInfo(const char* szDeviceId) override { return Call("QueryDeviceViewInfo", S(szDeviceId)); }
    int SetChannelViewInfo(const char* szCameraId, int nViewAzimuth) override
    {
        return Call("SetChannelViewInfo", S(szCameraId) + "," + std::to_string(nViewAzimuth));
    }
    int QueryLotPoints(const char* pRequest, int nLen) override
    {
        return Call("QueryLotPoints", S(pRequest) + "," + std::to_string(nLen));
    }
    int QueryAlarmOutStatus(const char* szCameraId, int nBroadCast) override
    {
        return Call("QueryAlarmOutStatus", S(szCameraId) + "," + std::to_string(nBroadCast));
    }
    int QueryDeviceClusterStatus(const char* szDeviceId) override
    {
        return Call("QueryDeviceClusterStatus", S(szDeviceId));
    }
    int FishEyeSetInfo(const char* szDeviceId, int nChannel, int nMountMode, int nCalibrateMode) override
    {
        return Call("FishEyeSetInfo", S(szDeviceId) + "," + std::to_string(nChannel) + "," +
                                          std::to_string(nMountMode) + "," + std::to_string(nCalibrateMode));
    }
    int FishEyeControl(const char* szDeviceId, int nChannel, int nCommand, int nWindowId, int nParam1) override
    {
        return Call("FishEyeControl", S(szDeviceId) + "," + std::to_string(nChannel) + "," + std::to_string(nCommand) +
                                          "," + std::to_string(nWindowId) + "," + std::to_string(nParam1));
    }
};

class FakeGbt : public FakeModule<Pavo::IPavoGbt28181> {
public:
    int AdjustTime(const char* deviceId, const char* time) override
    {
        return Call("AdjustTime", S(deviceId) + "," + S(time));
    }
    int GetDeviceStatusInfo(const char* deviceId, const char* serial) override
    {
        return Call("GetDeviceStatusInfo", S(deviceId) + "," + S(serial));
    }
    int GetDeviceInfo(const char* deviceId, const char* serial) override
    {
        return Call("GetDeviceInfo", S(deviceId) + "," + S(serial));
    }
    int StartManualRecord(const char* deviceId, const char* serial) override
    {
        return Call("StartManualRecord", S(deviceId) + "," + S(serial));
    }
    int StopManualRecord(const char* deviceId, const char* serial) override
    {
        return Call("StopManualRecord", S(deviceId) + "," + S(serial));
    }
    int DeviceRecovery(const char* deviceId, const char* serial, int recoveryType, int channel) override
    {
        return Call("DeviceRecovery",
                    S(deviceId) + "," + S(serial) + "," + std::to_string(recoveryType) + "," + std::to_string(channel));
    }
    int StopRecovery(const char* deviceId, const char* serial, int recoveryType, int channel) override
    {
        return Call("StopRecovery",
                    S(deviceId) + "," + S(serial) + "," + std::to_string(recoveryType) + "," + std::to_string(channel));
    }
    int DeviceAlarmReset(const char* deviceId, const char* serial, int resetType, int channel) override
    {
        return Call("DeviceAlarmReset",
                    S(deviceId) + "," + S(serial) + "," + std::to_string(resetType) + "," + std::to_string(channel));
    }
    int DeviceReboot(const char* deviceId, const char* serial) override
    {
        return Call("DeviceReboot", S(deviceId) + "," + S(serial));
    }
    int GetDecorderDeviceStatusInfo(const char* deviceId) override
    {
        return Call("GetDecorderDeviceStatusInfo", S(deviceId));
    }
    int GetDecorderDeviceInfo(const char* deviceId) override { return Call("GetDecorderDeviceInfo", S(deviceId)); }
    int DecorderDeviceReboot(const char* deviceId) override { return Call("DecorderDeviceReboot", S(deviceId)); }
};

// An entity that offers the PTZ module (type 3) and the GB/T 28181 module
// (type 12) while their flags are set; no general module.
class FakeEntity : public Pavo::IPavoEntity {
public:
    int32_t Init() override { return 0; }
    int32_t UnInit() override { return 0; }
    Pavo::IPavoFuncBase* GetFuncMdl(int32_t type) override
    {
        if (type == Pavo::PAVO_FUNC_PTZ && withPtz)
            return &ptz;
        if (type == Pavo::PAVO_FUNC_GBT28181 && withGbt)
            return &gbt;
        return nullptr;
    }
    int32_t SetInitOptions(int32_t, int32_t, int32_t, int32_t) override { return 0; }
    void SetIgnoreOrgChange(bool) override {}
    int32_t SetDevInfoCompress(int32_t) override { return 0; }
    void SetPlainLoginAllowed(bool) override {}
    int32_t GetSequence() override { return 0; }

    FakePtz ptz;
    FakeGbt gbt;
    bool withPtz = true;
    bool withGbt = true;
};

// A record of type T answering command cmd with result.
template <class T>
qbx::DRef<T> Answer(int cmd, int result)
{
    qbx::DRef<T> r = qbx::DRef<T>::adopt(new T());
    r->nCmd = cmd;
    r->nKind = 1;
    r->nResult = result;
    return r;
}

} // namespace ptztest
