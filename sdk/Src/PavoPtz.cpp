#include "sdk/Src/PavoPtz.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include <type_traits>

namespace Pavo {

namespace {
const int kPtzRight = 8;

template <class T>
void FillId(T* r, const char* id, bool deviceId)
{
    if constexpr (std::is_base_of<ServerBaseMsg, T>::value) {
        if (deviceId)
            CopyText(r->szDeviceId, id);
        else
            CopyText(r->szCameraId, id);
    } else if constexpr (std::is_same<T, QueryDeviceViewInfoMsg>::value) {
        CopyText(r->szDeviceId, id);
    } else if constexpr (!std::is_same<T, LotPointsQueryMsg>::value) {
        CopyText(r->szCameraId, id);
    }
}
} // namespace

int PavoPtz::Rights(const char* cameraId) const
{
    if (m_entity->GetMode() != 2)
        return 0;
    return PavoEntityImpl::CheckChannelRight(cameraId, m_entity, kPtzRight, false);
}

template <class T>
int PavoPtz::Send(int cmd, const char* id, bool deviceId, int checks, int target, const std::function<void(T*)>& fill)
{
    if (!id || GateClosed())
        return -1;
    if (checks & kRights) {
        int right = Rights(id);
        if (right != 0)
            return right;
    }
    PavoFuncRequest req = Request(cmd);
    T* r = req.template Get<T>();
    if (!r)
        return -1;
    FillId(r, id, deviceId);
    if (fill)
        fill(r);
    return req.Post(target, (checks & kClientOnly) != 0);
}

int PavoPtz::PtzDirection(int nCommand, const char* szCameraId, int nStep, int bStop, const char* szSn)
{
    bool stop = m_entity && m_entity->GetMode() == 2 && nStep == -1;
    return Send<PtzDirectionMsg>(PAVO_CMD_PTZ_DIRECTION, szCameraId, false, 0, PAVO_MDL_SERVER_MGR,
                                 [&](PtzDirectionMsg* r) {
                                     r->nCommand = nCommand;
                                     r->nParam = nStep;
                                     r->bStop = stop ? 1 : uint8_t(bStop);
                                     CopyText(r->szSn, szSn);
                                 });
}

int PavoPtz::PtzCameraOperation(int nType, const char* szCameraId, int nStep, int bStop, const char* szSn)
{
    bool stop = m_entity && m_entity->GetMode() == 2 && nStep == -1;
    return Send<PtzCameraOperationMsg>(PAVO_CMD_PTZ_CAMERA_OPERATION, szCameraId, false, kRights, PAVO_MDL_SERVER_MGR,
                                       [&](PtzCameraOperationMsg* r) {
                                           if (nType >= 0 && nType <= 5) {
                                               r->nOperation = uint8_t(nType % 3 + 1);
                                               r->nDirection = uint8_t(nType / 3 + 1);
                                           }
                                           r->nStep = nStep;
                                           r->bStop = stop ? 1 : uint8_t(bStop);
                                           CopyText(r->szSn, szSn);
                                       });
}

int PavoPtz::PtzSit(const char* szCameraId, int nPointX, int nPointY, int nPointZ, int nExtend, const char* szSn)
{
    return Send<PtzSitMsg>(PAVO_CMD_PTZ_SIT, szCameraId, false, kRights, PAVO_MDL_SERVER_MGR, [&](PtzSitMsg* r) {
        r->nPointX = nPointX;
        r->nPointY = nPointY;
        r->nPointZ = nPointZ;
        r->nExtend = nExtend;
        CopyText(r->szSn, szSn);
    });
}

int PavoPtz::PtzLockCamera(const char* szCameraId, int nLockCommand, int nTarget)
{
    int target = nTarget == 2 ? PAVO_MDL_CMS : PAVO_MDL_SERVER_MGR;
    return Send<PtzLockCameraMsg>(PAVO_CMD_PTZ_LOCK_CAMERA, szCameraId, false, kRights, target,
                                  [&](PtzLockCameraMsg* r) {
                                      r->nLockCommand = nLockCommand;
                                      r->nTarget = nTarget;
                                  });
}

int PavoPtz::EnableLight(const char* szCameraId, int nOpen)
{
    return Send<PtzOpenOperMsg>(PAVO_CMD_PTZ_OPEN_OPER, szCameraId, false, kRights, PAVO_MDL_SERVER_MGR,
                                [&](PtzOpenOperMsg* r) {
                                    r->nCommand = 19;
                                    r->nOpen = nOpen;
                                });
}

int PavoPtz::EnableRainBrush(const char* szCameraId, int nOpen)
{
    return Send<PtzOpenOperMsg>(PAVO_CMD_PTZ_OPEN_OPER, szCameraId, false, kRights, PAVO_MDL_SERVER_MGR,
                                [&](PtzOpenOperMsg* r) {
                                    r->nCommand = 20;
                                    r->nOpen = nOpen;
                                });
}

int PavoPtz::EnableInfrared(const char* szCameraId, int nOpen)
{
    return Send<PtzOpenOperMsg>(PAVO_CMD_PTZ_OPEN_OPER, szCameraId, false, kRights, PAVO_MDL_SERVER_MGR,
                                [&](PtzOpenOperMsg* r) {
                                    r->nCommand = 21;
                                    r->nOpen = nOpen;
                                });
}

int PavoPtz::QueryPrePoint(const char* szCameraId)
{
    return Send<PtzPointQueryMsg>(PAVO_CMD_PTZ_POINT_QUERY, szCameraId, false, kRights, PAVO_MDL_CMS, nullptr);
}

int PavoPtz::QueryPrePointTime(const char* szCameraId)
{
    return Send<TimePtzPointQueryMsg>(PAVO_CMD_TIME_PTZ_POINT_QUERY, szCameraId, false, kRights | kClientOnly,
                                      PAVO_MDL_CMS, nullptr);
}

int PavoPtz::PrePointOperation(int nOperType, const char* szCameraId, int nPointNumber, const char* szPointName)
{
    return Send<PtzPrePointOperMsg>(PAVO_CMD_PTZ_PRE_POINT_OPER, szCameraId, false, kRights, PAVO_MDL_SERVER_MGR,
                                    [&](PtzPrePointOperMsg* r) {
                                        r->nOperType = nOperType;
                                        r->nPointNumber = nPointNumber;
                                        if (szPointName)
                                            CopyText(r->szPointName, szPointName);
                                    });
}

int PavoPtz::SetPtzTimeTask(const char* szCameraId, const char* szTaskText)
{
    return Send<PtzTimeTaskSetMsg>(PAVO_CMD_PTZ_TIME_TASK_SET, szCameraId, false, kRights | kClientOnly,
                                   PAVO_MDL_SERVER_MGR,
                                   [&](PtzTimeTaskSetMsg* r) { CopyText(r->szTaskText, szTaskText); });
}

int PavoPtz::QueryPtzTimeTask(const char* szCameraId)
{
    return Send<PtzTimeTaskQueryMsg>(PAVO_CMD_PTZ_TIME_TASK_QUERY, szCameraId, false, kRights | kClientOnly,
                                     PAVO_MDL_SERVER_MGR, nullptr);
}

int PavoPtz::TimePrePointOperation(int nOperType, const char* szCameraId, int nPointNumber, const char* szBeginTime,
                                   const char* szEndTime, const char* szPointName)
{
    return Send<PtzTimePrePointOperMsg>(PAVO_CMD_PTZ_TIME_PRE_POINT_OPER, szCameraId, false, kRights | kClientOnly,
                                        PAVO_MDL_SERVER_MGR, [&](PtzTimePrePointOperMsg* r) {
                                            r->nOperType = nOperType;
                                            r->nPointNumber = nPointNumber;
                                            CopyText(r->szBeginTime, szBeginTime);
                                            CopyText(r->szEndTime, szEndTime);
                                            if (szPointName)
                                                CopyText(r->szPointName, szPointName);
                                        });
}

int PavoPtz::SetPrePointTime(const char* szCameraId, int nPointNumber, const char* szPointName, const char* szBeginTime,
                             const char* szEndTime)
{
    return Send<SetPrePointTimeMsg>(PAVO_CMD_SET_PRE_POINT_TIME, szCameraId, false, kRights | kClientOnly,
                                    PAVO_MDL_SERVER_MGR, [&](SetPrePointTimeMsg* r) {
                                        r->nPointNumber = nPointNumber;
                                        if (szPointName)
                                            CopyText(r->szPointName, szPointName);
                                        if (szBeginTime)
                                            CopyText(r->szBeginTime, szBeginTime);
                                        if (szEndTime)
                                            CopyText(r->szEndTime, szEndTime);
                                    });
}

int PavoPtz::QueryCruise(const char* szCameraId, int nUserId)
{
    return Send<PtzCruiseQueryMsg>(PAVO_CMD_PTZ_CRUISE_QUERY, szCameraId, false, kRights, PAVO_MDL_CMS,
                                   [&](PtzCruiseQueryMsg* r) { r->nUserId = nUserId; });
}

int PavoPtz::SaveCruise(const char* szCameraId, const char* szCruiseXml, int nLen)
{
    if (!szCruiseXml || nLen < 0)
        return -1;
    return Send<PtzSaveCruiseMsg>(PAVO_CMD_PTZ_SAVE_CRUISE, szCameraId, false, kRights, PAVO_MDL_CMS,
                                  [&](PtzSaveCruiseMsg* r) { r->cruiseXml.Set(szCruiseXml, nLen); });
}

int PavoPtz::SaveCruiseToDevice(const char* szCameraId, const char* szCruiseXml, int nLen)
{
    if (!szCruiseXml || nLen < 0)
        return -1;
    return Send<PtzSaveCruiseMsg>(PAVO_CMD_PTZ_SAVE_CRUISE, szCameraId, false, kRights, PAVO_MDL_SERVER_MGR,
                                  [&](PtzSaveCruiseMsg* r) {
                                      r->cruiseXml.Set(szCruiseXml, nLen);
                                      r->nCmd = PAVO_CMD_PTZ_SAVE_CRUISE_MODE;
                                  });
}

int PavoPtz::EnableCruise(const char* szCameraId, int nCruiseNumber, int bStop)
{
    return Send<PtzDirectionMsg>(PAVO_CMD_PTZ_DIRECTION, szCameraId, false, 0, PAVO_MDL_SERVER_MGR,
                                 [&](PtzDirectionMsg* r) {
                                     r->nCommand = 35;
                                     r->nParam = nCruiseNumber;
                                     r->bStop = bStop != 0 ? 1 : 0;
                                 });
}

int PavoPtz::PtzOpenOperation(int nCommand, const char* szCameraId, int nParam)
{
    return Send<PtzDirectionMsg>(PAVO_CMD_PTZ_DIRECTION, szCameraId, false, kRights, PAVO_MDL_SERVER_MGR,
                                 [&](PtzDirectionMsg* r) {
                                     r->nCommand = nCommand;
                                     r->nParam = nParam;
                                 });
}

int PavoPtz::DeviceCtrlOut(const char* szDeviceId, int nOutChannel, int bOpen)
{
    return Send<PtzCtrlOutMsg>(PAVO_CMD_PTZ_CTRL_OUT, szDeviceId, true, 0, PAVO_MDL_SERVER_MGR, [&](PtzCtrlOutMsg* r) {
        r->szCameraId[0] = '\0';
        r->nOutChannel = nOutChannel;
        r->nAction = (bOpen & 0xFF) == 1 ? 1 : 2;
    });
}

int PavoPtz::PtzCtrlOut(const char* szCameraId, int bOpen, int nParam1, int nParam2)
{
    return Send<PtzCtrlOutMsg>(PAVO_CMD_PTZ_CTRL_OUT, szCameraId, false, kRights, PAVO_MDL_SERVER_MGR,
                               [&](PtzCtrlOutMsg* r) {
                                   r->nParam1 = nParam1;
                                   r->nParam2 = nParam2;
                                   r->nAction = (bOpen & 0xFF) == 1 ? 1 : 2;
                               });
}

int PavoPtz::QueryPtzStatus(const char* szCameraId)
{
    return Send<PtzStatusQueryMsg>(PAVO_CMD_PTZ_STATUS_QUERY, szCameraId, false, kRights | kClientOnly,
                                   PAVO_MDL_SERVER_MGR,
                                   [&](PtzStatusQueryMsg* r) { CopyText(r->szQueryCameraId, szCameraId); });
}

int PavoPtz::QueryAlarmInStatus(const char* szCameraId, int bAllChannels)
{
    return Send<QueryAlarmInMsg>(PAVO_CMD_QUERY_ALARM_IN, szCameraId, false, 0, PAVO_MDL_SERVER_MGR,
                                 [&](QueryAlarmInMsg* r) { r->bAllChannels = bAllChannels & 0xFF; });
}

int PavoPtz::SetAlarmInEnable(const char* szCameraId, int bEnable)
{
    return Send<AlarmInEnableMsg>(PAVO_CMD_ALARM_IN_ENABLE, szCameraId, false, 0, PAVO_MDL_SERVER_MGR,
                                  [&](AlarmInEnableMsg* r) { r->bEnable = bEnable & 0xFF; });
}

int PavoPtz::QueryPtzSitInfo(const char* szCameraId)
{
    return Send<QueryPtzSitInfoMsg>(PAVO_CMD_QUERY_PTZ_SIT_INFO, szCameraId, false, 0, PAVO_MDL_SERVER_MGR,
                                    [](QueryPtzSitInfoMsg* r) {
                                        r->nPointX = 0;
                                        r->nPointY = 0;
                                        r->nZoom = 0;
                                    });
}

int PavoPtz::QueryNvrChannelStatus(const char* szNvrDeviceId)
{
    if (!szNvrDeviceId || GateClosed())
        return -1;
    PavoFuncRequest req = Request(PAVO_CMD_QUERY_NVR_CHNL_STATUS_INFO);
    QueryNVRChnlStatusInfoMsg* r = req.Get<QueryNVRChnlStatusInfoMsg>();
    if (!r)
        return -1;
    CopyText(r->szNvrDeviceId, szNvrDeviceId);
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoPtz::SubscribePtzSitInfo(const char* szCameraId, int nSubFlag)
{
    return Send<SubPtzSitInfoMsg>(PAVO_CMD_SUB_PTZ_SIT_INFO, szCameraId, false, 0, PAVO_MDL_SERVER_MGR,
                                  [&](SubPtzSitInfoMsg* r) { r->nSubFlag = nSubFlag; });
}

int PavoPtz::FocusControl(const char* szCameraId, int nMode, float fFocus, float fZoom)
{
    return Send<FocuseControlMsg>(PAVO_CMD_FOCUSE_CONTROL, szCameraId, false, 0, PAVO_MDL_SERVER_MGR,
                                  [&](FocuseControlMsg* r) {
                                      r->nMode = nMode;
                                      r->fFocus = fFocus;
                                      r->fZoom = fZoom;
                                  });
}

int PavoPtz::QueryFocusStatus(const char* szCameraId)
{
    return Send<QueryFocusControlStatue>(PAVO_CMD_QUERY_FOCUS_CONTROL_STATUE, szCameraId, false, 0, PAVO_MDL_SERVER_MGR,
                                         nullptr);
}

int PavoPtz::QueryChannelViewInfo(const char* szCameraId)
{
    return Send<QueryChannelViewInfoMsg>(PAVO_CMD_QUERY_CHANNEL_VIEW_INFO, szCameraId, false, 0, PAVO_MDL_SERVER_MGR,
                                         nullptr);
}

int PavoPtz::QueryDeviceViewInfo(const char* szDeviceId)
{
    return Send<QueryDeviceViewInfoMsg>(PAVO_CMD_QUERY_DEVICE_VIEW_INFO, szDeviceId, true, 0, PAVO_MDL_SERVER_MGR,
                                        nullptr);
}

int PavoPtz::SetChannelViewInfo(const char* szCameraId, int nViewAzimuth)
{
    return Send<SetChannelViewInfoMsg>(PAVO_CMD_SET_CHANNEL_VIEW_INFO, szCameraId, false, 0, PAVO_MDL_SERVER_MGR,
                                       [&](SetChannelViewInfoMsg* r) { r->nViewAzimuth = nViewAzimuth; });
}

int PavoPtz::QueryLotPoints(const char* pRequest, int nLen)
{
    if (nLen < 0)
        return -1;
    return Send<LotPointsQueryMsg>(PAVO_CMD_LOT_POINTS_QUERY, pRequest, false, 0, PAVO_MDL_CMS,
                                   [&](LotPointsQueryMsg* r) { r->request.Set(pRequest, nLen); });
}

int PavoPtz::QueryAlarmOutStatus(const char* szCameraId, int nBroadCast)
{
    return Send<QueryAlarmOutMsg>(PAVO_CMD_QUERY_ALARM_OUT, szCameraId, false, kClientOnly, PAVO_MDL_SERVER_MGR,
                                  [&](QueryAlarmOutMsg* r) { r->nBroadCast = nBroadCast; });
}

int PavoPtz::QueryDeviceClusterStatus(const char* szDeviceId)
{
    return Send<QueryDeviceClusterStatusMsg>(PAVO_CMD_QUERY_DEVICE_CLUSTER_STATUS, szDeviceId, true, 0,
                                             PAVO_MDL_SERVER_MGR, nullptr);
}

int PavoPtz::FishEyeSetInfo(const char* szDeviceId, int nChannel, int nMountMode, int nCalibrateMode)
{
    return Send<FishEyeSetInfoMsg>(PAVO_CMD_FISH_EYE_SET_INFO, szDeviceId, true, 0, PAVO_MDL_SERVER_MGR,
                                   [&](FishEyeSetInfoMsg* r) {
                                       r->nChannel = nChannel;
                                       r->nMountMode = nMountMode;
                                       r->nCalibrateMode = nCalibrateMode;
                                   });
}

int PavoPtz::FishEyeControl(const char* szDeviceId, int nChannel, int nCommand, int nWindowId, int nParam1)
{
    return Send<FishEyeControlMsg>(PAVO_CMD_FISH_EYE_CONTROL, szDeviceId, true, 0, PAVO_MDL_SERVER_MGR,
                                   [&](FishEyeControlMsg* r) {
                                       r->nChannel = nChannel;
                                       r->nCommand = nCommand;
                                       r->nWindowId = nWindowId;
                                       r->nParam1 = nParam1;
                                   });
}

} // namespace Pavo
