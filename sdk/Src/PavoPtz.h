#pragma once
#include "sdk/Src/IPavoPtz.h"
#include "sdk/Src/PavoFuncBase.h"
#include <functional>

namespace Pavo {

class ServerBaseMsg;

class PavoPtz : public PavoFuncBaseImp<IPavoPtz> {
public:
    explicit PavoPtz(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoPtz>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_PTZ; }

    int PtzDirection(int nCommand, const char* szCameraId, int nStep, int bStop, const char* szSn) override;
    int PtzCameraOperation(int nType, const char* szCameraId, int nStep, int bStop, const char* szSn) override;
    int PtzSit(const char* szCameraId, int nPointX, int nPointY, int nPointZ, int nExtend, const char* szSn) override;
    int PtzLockCamera(const char* szCameraId, int nLockCommand, int nTarget) override;
    int EnableLight(const char* szCameraId, int nOpen) override;
    int EnableRainBrush(const char* szCameraId, int nOpen) override;
    int EnableInfrared(const char* szCameraId, int nOpen) override;
    int QueryPrePoint(const char* szCameraId) override;
    int QueryPrePointTime(const char* szCameraId) override;
    int PrePointOperation(int nOperType, const char* szCameraId, int nPointNumber, const char* szPointName) override;
    int SetPtzTimeTask(const char* szCameraId, const char* szTaskText) override;
    int QueryPtzTimeTask(const char* szCameraId) override;
    int TimePrePointOperation(int nOperType, const char* szCameraId, int nPointNumber, const char* szBeginTime,
                              const char* szEndTime, const char* szPointName) override;
    int SetPrePointTime(const char* szCameraId, int nPointNumber, const char* szPointName, const char* szBeginTime,
                        const char* szEndTime) override;
    int QueryCruise(const char* szCameraId, int nUserId) override;
    int SaveCruise(const char* szCameraId, const char* szCruiseXml, int nLen) override;
    int SaveCruiseToDevice(const char* szCameraId, const char* szCruiseXml, int nLen) override;
    int EnableCruise(const char* szCameraId, int nCruiseNumber, int bStop) override;
    int PtzOpenOperation(int nCommand, const char* szCameraId, int nParam) override;
    int DeviceCtrlOut(const char* szDeviceId, int nOutChannel, int bOpen) override;
    int PtzCtrlOut(const char* szCameraId, int bOpen, int nParam1, int nParam2) override;
    int QueryPtzStatus(const char* szCameraId) override;
    int QueryAlarmInStatus(const char* szCameraId, int bAllChannels) override;
    int SetAlarmInEnable(const char* szCameraId, int bEnable) override;
    int QueryPtzSitInfo(const char* szCameraId) override;
    int QueryNvrChannelStatus(const char* szNvrDeviceId) override;
    int SubscribePtzSitInfo(const char* szCameraId, int nSubFlag) override;
    int FocusControl(const char* szCameraId, int nMode, float fFocus, float fZoom) override;
    int QueryFocusStatus(const char* szCameraId) override;
    int QueryChannelViewInfo(const char* szCameraId) override;
    int QueryDeviceViewInfo(const char* szDeviceId) override;
    int SetChannelViewInfo(const char* szCameraId, int nViewAzimuth) override;
    int QueryLotPoints(const char* pRequest, int nLen) override;
    int QueryAlarmOutStatus(const char* szCameraId, int nBroadCast) override;
    int QueryDeviceClusterStatus(const char* szDeviceId) override;
    int FishEyeSetInfo(const char* szDeviceId, int nChannel, int nMountMode, int nCalibrateMode) override;
    int FishEyeControl(const char* szDeviceId, int nChannel, int nCommand, int nWindowId, int nParam1) override;

private:
    enum Check { kRights = 1, kClientOnly = 2 };
    // Checks (null id, gate, mode-2 PTZ right), builds record T of cmd with
    // the id in its camera (or device) field, lets fill set the rest, posts.
    template <class T>
    int Send(int cmd, const char* id, bool deviceId, int checks, int target, const std::function<void(T*)>& fill);
    int Rights(const char* cameraId) const;
};

} // namespace Pavo
