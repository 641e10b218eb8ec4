#pragma once
// PTZ, alarm input and output, device and channel status records (201..299).
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <memory>

namespace Pavo {

// Bytes owned by a record, kept with one extra terminating zero that the
// length does not count.
class PavoBlock {
public:
    // Copies length bytes; null data or a length below 1 empties the block.
    // False, the block emptied, when no buffer of that length can be had: the
    // allocation failed or the length is above MaxLength().
    bool Set(const char* data, int32_t length);
    // Longest block taken, a longer one refused as a failed allocation; no
    // bound but the allocator's by default (a lower one lets a refusal be
    // seen without exhausting memory).
    static size_t MaxLength();
    static void SetMaxLength(size_t length);
    const char* Data() const { return m_data.get(); }
    int32_t Length() const { return m_length; }

private:
    std::unique_ptr<char[]> m_data;
    int32_t m_length = 0;
};

// Preset entry of a preset answer (36 bytes) and of a timed-preset answer (100 bytes).
struct PtzPointEntry {
    uint8_t number = 0;
    char text[3] = {};
    char name[32] = {};
};
struct PtzTimePointEntry {
    uint8_t number = 0;
    char text[3] = {};
    char name[32] = {};
    char beginTime[32] = {};
    char endTime[32] = {};
};

class PtzDirectionMsg : public PtzLockUserInfoMsg {
public:
    PtzDirectionMsg() : PtzLockUserInfoMsg(PAVO_CMD_PTZ_DIRECTION) {}
    int32_t nCommand = 0; // PTZ command code
    int32_t nParam = -1;  // step or number
    uint8_t bStop = 0;
    char szSn[64] = {};
    unsigned char reserved[16] = {};
    char szText[512] = {};
};

class PtzPointQueryMsg : public PavoCBMessage {
public:
    PtzPointQueryMsg() : PavoCBMessage(PAVO_CMD_PTZ_POINT_QUERY, PAVO_KIND_REQUEST) {}
    char szCameraId[64] = {};
    uint8_t nPointCount = 0;
    PtzPointEntry stPoints[128];
};

class TimePtzPointQueryMsg : public PavoCBMessage {
public:
    TimePtzPointQueryMsg() : PavoCBMessage(PAVO_CMD_TIME_PTZ_POINT_QUERY, PAVO_KIND_REQUEST) {}
    char szCameraId[64] = {};
    uint8_t nPointCount = 0;
    PtzTimePointEntry stPoints[128];
};

class PtzTimeTaskSetMsg : public ServerBaseMsg {
public:
    PtzTimeTaskSetMsg() : ServerBaseMsg(PAVO_CMD_PTZ_TIME_TASK_SET) {}
    char szTaskText[1048576] = {};
};

class PtzTimeTaskQueryMsg : public ServerBaseMsg {
public:
    PtzTimeTaskQueryMsg() : ServerBaseMsg(PAVO_CMD_PTZ_TIME_TASK_QUERY) {}
    char szTaskText[1048576] = {};
};

class PtzCruiseQueryMsg : public PavoCBMessage {
public:
    PtzCruiseQueryMsg() : PavoCBMessage(PAVO_CMD_PTZ_CRUISE_QUERY, PAVO_KIND_REQUEST) {}
    char szCameraId[64] = {};
    char szCruiseXml[7168] = {};
    int32_t nUserId = -1;
};

// Serves 209 and 210 (the sender of 210 writes its id).
class PtzSaveCruiseMsg : public ServerBaseMsg {
public:
    PtzSaveCruiseMsg() : ServerBaseMsg(PAVO_CMD_PTZ_SAVE_CRUISE) {}
    PavoBlock cruiseXml;
};

class PtzCameraOperationMsg : public PtzLockUserInfoMsg {
public:
    PtzCameraOperationMsg() : PtzLockUserInfoMsg(PAVO_CMD_PTZ_CAMERA_OPERATION) {}
    uint8_t nOperation = 0; // 1 zoom, 2 focus, 3 iris
    uint8_t nDirection = 0;
    int32_t nStep = 0;
    uint8_t bStop = 0;
    char szSn[64] = {};
};

class PtzSitMsg : public PtzLockUserInfoMsg {
public:
    PtzSitMsg() : PtzLockUserInfoMsg(PAVO_CMD_PTZ_SIT) {}
    int32_t nPointX = 0;
    int32_t nPointY = 0;
    int32_t nPointZ = 0;
    int32_t nExtend = 0;
    char szSn[64] = {};
};

class PtzLockCameraMsg : public PtzLockUserInfoMsg {
public:
    PtzLockCameraMsg() : PtzLockUserInfoMsg(PAVO_CMD_PTZ_LOCK_CAMERA) {}
    int32_t nLockCommand = 1; // 1 lock, 2 unlock
    int32_t nTarget = 0;      // 2: served by the central server
};

class PtzOpenOperMsg : public PtzLockUserInfoMsg {
public:
    PtzOpenOperMsg() : PtzLockUserInfoMsg(PAVO_CMD_PTZ_OPEN_OPER) {}
    int32_t nCommand = 0; // 19 light, 20 wiper, 21 infrared
    int32_t nOpen = 0;
};

class PtzPrePointOperMsg : public PtzLockUserInfoMsg {
public:
    PtzPrePointOperMsg() : PtzLockUserInfoMsg(PAVO_CMD_PTZ_PRE_POINT_OPER) {}
    int32_t nPointNumber = 0;
    char szPointName[256] = {};
    int32_t nOperType = 1; // 1 go to, 2 set, 3 delete
};

class PtzTimePrePointOperMsg : public ServerBaseMsg {
public:
    PtzTimePrePointOperMsg() : ServerBaseMsg(PAVO_CMD_PTZ_TIME_PRE_POINT_OPER) {}
    int32_t nPointNumber = 0;
    char szPointName[256] = {};
    char szBeginTime[32] = {};
    char szEndTime[32] = {};
    int32_t nOperType = 1;
};

class SetPrePointTimeMsg : public ServerBaseMsg {
public:
    SetPrePointTimeMsg() : ServerBaseMsg(PAVO_CMD_SET_PRE_POINT_TIME) {}
    int32_t nPointNumber = 0;
    char szPointName[256] = {};
    char szBeginTime[32] = {};
    char szEndTime[32] = {};
};

class PtzCtrlOutMsg : public ServerBaseMsg {
public:
    PtzCtrlOutMsg() : ServerBaseMsg(PAVO_CMD_PTZ_CTRL_OUT) {}
    int32_t nAction = 1; // 1 when the caller's switch is 1, else 2
    int32_t nOutChannel = 0;
    int32_t nParam1 = 0;
    int32_t nParam2 = 0; // output type; 2 sends nParam1 as the command
};

class QueryAlarmOutMsg : public ServerBaseMsg {
public:
    QueryAlarmOutMsg() : ServerBaseMsg(PAVO_CMD_QUERY_ALARM_OUT) {}
    int32_t nBroadCast = 0;
};

class QueryAlarmInMsg : public ServerBaseMsg {
public:
    QueryAlarmInMsg() : ServerBaseMsg(PAVO_CMD_QUERY_ALARM_IN) {}
    int32_t bAllChannels = 0;
};

class AlarmInEnableMsg : public ServerBaseMsg {
public:
    AlarmInEnableMsg() : ServerBaseMsg(PAVO_CMD_ALARM_IN_ENABLE) {}
    int32_t bEnable = 0;
};

class AlarmInReportMsg : public PavoCBMessage {
public:
    AlarmInReportMsg() : PavoCBMessage(PAVO_CMD_ALARM_IN_REPORT, PAVO_KIND_NOTIFY) {}
    char szChannelId[64] = {};
    uint8_t bEnabled = 0;
};

class QueryPtzSitInfoMsg : public ServerBaseMsg {
public:
    QueryPtzSitInfoMsg() : ServerBaseMsg(PAVO_CMD_QUERY_PTZ_SIT_INFO) {}
    int32_t nPointX = 0;
    int32_t nPointY = 0;
    int32_t nZoom = 0;
};

class AlarmOutReportMsg : public PavoCBMessage {
public:
    AlarmOutReportMsg() : PavoCBMessage(PAVO_CMD_ALARM_OUT_REPORT, PAVO_KIND_NOTIFY) {}
    char szChannelId[64] = {};
    uint8_t bEnabled = 0;
};

class FocuseControlMsg : public ServerBaseMsg {
public:
    FocuseControlMsg() : ServerBaseMsg(PAVO_CMD_FOCUSE_CONTROL) {}
    int32_t nMode = -1;
    float fFocus = 0;
    float fZoom = 0;
};

class QueryFocusControlStatue : public ServerBaseMsg {
public:
    QueryFocusControlStatue() : ServerBaseMsg(PAVO_CMD_QUERY_FOCUS_CONTROL_STATUE) {}
    float fFocus = 0;
    float fZoom = 0;
    int32_t nStatue = 0;
};

class PtzSitAlarmInfoMsg : public PavoCBMessage {
public:
    PtzSitAlarmInfoMsg() : PavoCBMessage(PAVO_CMD_PTZ_SIT_ALARM_INFO, PAVO_KIND_NOTIFY) {}
    char szDeviceId[64] = {};
    int32_t nChannelNo = 0;
    int32_t nPan = 0;
    int32_t nTilt = 0;
    int32_t nZoom = 0;
    uint8_t bState = 0;
    uint8_t bAction = 0;
    uint8_t bFocusState = 0;
    uint8_t bEffectiveInTimeSection = 0;
    int32_t nPtzActionId = 0;
    int32_t nPresetId = 0;
    float fFocusPosition = 0;
    uint8_t bZoomState = 0;
};

class PtzStatusQueryMsg : public ServerBaseMsg {
public:
    PtzStatusQueryMsg() : ServerBaseMsg(PAVO_CMD_PTZ_STATUS_QUERY) {}
    char szQueryCameraId[64] = {};
};

class SubPtzSitInfoMsg : public ServerBaseMsg {
public:
    SubPtzSitInfoMsg() : ServerBaseMsg(PAVO_CMD_SUB_PTZ_SIT_INFO) {}
    int32_t nSubFlag = 0;
    int32_t nSubResult = 0; // the answer's "result"
};

class PtzCtrlOutResultMsg : public PavoCBMessage {
public:
    PtzCtrlOutResultMsg() : PavoCBMessage(PAVO_CMD_PTZ_CTRL_OUT_RESULT, PAVO_KIND_NOTIFY) {}
    char szChannelId[64] = {};
};

class QueryDeviceClusterStatusMsg : public ServerBaseMsg {
public:
    QueryDeviceClusterStatusMsg() : ServerBaseMsg(PAVO_CMD_QUERY_DEVICE_CLUSTER_STATUS) {}
    int32_t nState = 0;
};

class FishEyeSetInfoMsg : public ServerBaseMsg {
public:
    FishEyeSetInfoMsg() : ServerBaseMsg(PAVO_CMD_FISH_EYE_SET_INFO) {}
    int32_t nChannel = -1;
    int32_t nMountMode = -1;
    int32_t nCalibrateMode = -1;
};

class FishEyeControlMsg : public ServerBaseMsg {
public:
    FishEyeControlMsg() : ServerBaseMsg(PAVO_CMD_FISH_EYE_CONTROL) {}
    int32_t nChannel = -1;
    int32_t nCommand = -1;
    int32_t nWindowId = -1;
    int32_t nParam1 = -1;
};

class PtzNotifyMsg : public PavoCBMessage {
public:
    PtzNotifyMsg() : PavoCBMessage(PAVO_CMD_PTZ_NOTIFY, PAVO_KIND_NOTIFY) {}
    int32_t nMsgType = 0;
    char szDeviceId[64] = {};
    int32_t nChannelNo = -1;
    char szClientName[64] = {};
    uint8_t nLevel = 255;
};

// Serves 239 and 241.
class QueryNVRChnlStatusInfoMsg : public ServerBaseMsg {
public:
    QueryNVRChnlStatusInfoMsg() : ServerBaseMsg(PAVO_CMD_QUERY_NVR_CHNL_STATUS_INFO) {}
    char szNvrDeviceId[64] = {};
};

class ChnlStatusNotifyMsg : public PavoCBMessage {
public:
    ChnlStatusNotifyMsg() : PavoCBMessage(PAVO_CMD_CHNL_STATUS_NOTIFY, PAVO_KIND_NOTIFY) {}
    char szChannelId[64] = {};
    int32_t nStatus = 2;
};

class QueryDeviceViewInfoMsg : public PavoCBMessage {
public:
    QueryDeviceViewInfoMsg() : PavoCBMessage(PAVO_CMD_QUERY_DEVICE_VIEW_INFO, PAVO_KIND_REQUEST) {}
    char szDeviceId[64] = {};
};

class QueryChannelViewInfoMsg : public ServerBaseMsg {
public:
    QueryChannelViewInfoMsg() : ServerBaseMsg(PAVO_CMD_QUERY_CHANNEL_VIEW_INFO) {}
    int32_t nDistance = 0;
    int32_t nViewAngle = 0;
    int32_t nViewAzimuth = 0;
};

class SetChannelViewInfoMsg : public ServerBaseMsg {
public:
    SetChannelViewInfoMsg() : ServerBaseMsg(PAVO_CMD_SET_CHANNEL_VIEW_INFO) {}
    int32_t nViewAzimuth = 0;
};

class ChannelViewInfoReport : public ServerBaseMsg {
public:
    ChannelViewInfoReport() : ServerBaseMsg(PAVO_CMD_CHANNEL_VIEW_INFO_REPORT, PAVO_KIND_NOTIFY) {}
    int32_t nDistance = 0;
    int32_t nViewAngle = 0;
    int32_t nViewAzimuth = 0;
};

class LotPointsQueryMsg : public PavoCBMessage {
public:
    LotPointsQueryMsg() : PavoCBMessage(PAVO_CMD_LOT_POINTS_QUERY, PAVO_KIND_REQUEST) {}
    PavoBlock request;
    PavoBlock answer;
};

} // namespace Pavo
