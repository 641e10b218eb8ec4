#pragma once
// PTZ function module (type 3).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoPtz : public IPavoFuncBase {
public:
    virtual int PtzDirection(int nCommand, const char* szCameraId, int nStep, int bStop, const char* szSn) = 0;
    virtual int PtzCameraOperation(int nType, const char* szCameraId, int nStep, int bStop, const char* szSn) = 0;
    virtual int PtzSit(const char* szCameraId, int nPointX, int nPointY, int nPointZ, int nExtend,
                       const char* szSn) = 0;
    virtual int PtzLockCamera(const char* szCameraId, int nLockCommand, int nTarget) = 0;
    virtual int EnableLight(const char* szCameraId, int nOpen) = 0;
    virtual int EnableRainBrush(const char* szCameraId, int nOpen) = 0;
    virtual int EnableInfrared(const char* szCameraId, int nOpen) = 0;
    virtual int QueryPrePoint(const char* szCameraId) = 0;
    virtual int QueryPrePointTime(const char* szCameraId) = 0;
    virtual int PrePointOperation(int nOperType, const char* szCameraId, int nPointNumber, const char* szPointName) = 0;
    virtual int SetPtzTimeTask(const char* szCameraId, const char* szTaskText) = 0;
    virtual int QueryPtzTimeTask(const char* szCameraId) = 0;
    virtual int TimePrePointOperation(int nOperType, const char* szCameraId, int nPointNumber, const char* szBeginTime,
                                      const char* szEndTime, const char* szPointName) = 0;
    virtual int SetPrePointTime(const char* szCameraId, int nPointNumber, const char* szPointName,
                                const char* szBeginTime, const char* szEndTime) = 0;
    virtual int QueryCruise(const char* szCameraId, int nUserId) = 0;
    virtual int SaveCruise(const char* szCameraId, const char* szCruiseXml, int nLen) = 0;
    virtual int SaveCruiseToDevice(const char* szCameraId, const char* szCruiseXml, int nLen) = 0;
    virtual int EnableCruise(const char* szCameraId, int nCruiseNumber, int bStop) = 0;
    virtual int PtzOpenOperation(int nCommand, const char* szCameraId, int nParam) = 0;
    virtual int DeviceCtrlOut(const char* szDeviceId, int nOutChannel, int bOpen) = 0;
    virtual int PtzCtrlOut(const char* szCameraId, int bOpen, int nParam1, int nParam2) = 0;
    virtual int QueryPtzStatus(const char* szCameraId) = 0;
    virtual int QueryAlarmInStatus(const char* szCameraId, int bAllChannels) = 0;
    virtual int SetAlarmInEnable(const char* szCameraId, int bEnable) = 0;
    virtual int QueryPtzSitInfo(const char* szCameraId) = 0;
    virtual int QueryNvrChannelStatus(const char* szNvrDeviceId) = 0;
    virtual int SubscribePtzSitInfo(const char* szCameraId, int nSubFlag) = 0;
    virtual int FocusControl(const char* szCameraId, int nMode, float fFocus, float fZoom) = 0;
    virtual int QueryFocusStatus(const char* szCameraId) = 0;
    virtual int QueryChannelViewInfo(const char* szCameraId) = 0;
    virtual int QueryDeviceViewInfo(const char* szDeviceId) = 0;
    virtual int SetChannelViewInfo(const char* szCameraId, int nViewAzimuth) = 0;
    virtual int QueryLotPoints(const char* pRequest, int nLen) = 0;
    virtual int QueryAlarmOutStatus(const char* szCameraId, int nBroadCast) = 0;
    virtual int QueryDeviceClusterStatus(const char* szDeviceId) = 0;
    virtual int FishEyeSetInfo(const char* szDeviceId, int nChannel, int nMountMode, int nCalibrateMode) = 0;
    virtual int FishEyeControl(const char* szDeviceId, int nChannel, int nCommand, int nWindowId, int nParam1) = 0;
};

} // namespace Pavo
