#pragma once
// Extra management records: areas, device configuration and snapshots,
// users and classes, OSD templates, messages and bus lines (1002..1058).
// Owned texts keep a terminating zero; their length is stored beside them.
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsBase.h"
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Pavo {

// An owned, zero-terminated text and its length.
struct PavoOwnedText {
    std::vector<char> text;
    int32_t length = 0;
};

#define PAVO_TEXT_ANSWER_RECORD(Name, Id)                                                                              \
    class Name : public PavoCBMessage, public PavoOwnedText {                                                          \
    public:                                                                                                            \
        Name() : PavoCBMessage(Id, PAVO_KIND_REQUEST) {}                                                               \
    };
PAVO_TEXT_ANSWER_RECORD(AskForAreaInfoMsg, PAVO_CMD_ASK_FOR_AREA_INFO)
PAVO_TEXT_ANSWER_RECORD(AskForDevAreaRelationMsg, PAVO_CMD_ASK_FOR_DEV_AREA_RELATION)
PAVO_TEXT_ANSWER_RECORD(AskForAreaRightsMsg, PAVO_CMD_ASK_FOR_AREA_RIGHTS)
PAVO_TEXT_ANSWER_RECORD(AskForLastGpsStatusMsg, PAVO_CMD_ASK_FOR_LAST_GPS_STATUS)
PAVO_TEXT_ANSWER_RECORD(AskForLastDevStatusMsg, PAVO_CMD_ASK_FOR_LAST_DEV_STATUS)
PAVO_TEXT_ANSWER_RECORD(AskForLastGasStatusMsg, PAVO_CMD_ASK_FOR_LAST_GAS_STATUS)
PAVO_TEXT_ANSWER_RECORD(UploadRelationMsg, PAVO_CMD_UPLOAD_RELATION)
PAVO_TEXT_ANSWER_RECORD(GetUserInfoListMsg, PAVO_CMD_GET_USER_INFO_LIST)
PAVO_TEXT_ANSWER_RECORD(GetClassChangeInfoMsg, PAVO_CMD_GET_CLASS_CHANGE_INFO)
PAVO_TEXT_ANSWER_RECORD(GetOSDTemplatMsg, PAVO_CMD_GET_OSD_TEMPLAT)
#undef PAVO_TEXT_ANSWER_RECORD

class AskForAreaPointsMsg : public PavoCBMessage, public PavoOwnedText {
public:
    AskForAreaPointsMsg() : PavoCBMessage(PAVO_CMD_ASK_FOR_AREA_POINTS, PAVO_KIND_REQUEST) {}
    qbx::DStr areaId;
};

// An area as the server stores it (1009, 1011).
struct AreaRequestFields {
    qbx::DStr areaId;
    int32_t areaType = 0;
    char areaAttr[32] = {};
    char areaName[64] = {};
    int32_t maxSpeed = 0;
    int32_t carLimit = 0;
    PavoOwnedText position;
};

class AddAreaMsg : public PavoCBMessage, public AreaRequestFields {
public:
    AddAreaMsg() : PavoCBMessage(PAVO_CMD_ADD_AREA, PAVO_KIND_REQUEST) {}
};

class ModAreaMsg : public PavoCBMessage, public AreaRequestFields {
public:
    ModAreaMsg() : PavoCBMessage(PAVO_CMD_MOD_AREA, PAVO_KIND_REQUEST) {}
};

class DelAreaMsg : public PavoCBMessage {
public:
    DelAreaMsg() : PavoCBMessage(PAVO_CMD_DEL_AREA, PAVO_KIND_REQUEST) {}
    qbx::DStr areaId;
};

class AddAreaInDevMsg : public PavoCBMessage {
public:
    AddAreaInDevMsg() : PavoCBMessage(PAVO_CMD_ADD_AREA_IN_DEV, PAVO_KIND_REQUEST) {}
    qbx::DStr deviceId;
    qbx::DStr areaId;
    int32_t areaType = 0;
};

class DelAreaInDevMsg : public PavoCBMessage {
public:
    DelAreaInDevMsg() : PavoCBMessage(PAVO_CMD_DEL_AREA_IN_DEV, PAVO_KIND_REQUEST) {}
    qbx::DStr deviceId;
    qbx::DStr areaId;
};

class NotifyAreaChangeMsg : public PavoPlainRecord<PAVO_CMD_NOTIFY_AREA_CHANGE, PAVO_KIND_NOTIFY> {};

class NotifyRelationChangeMsg : public PavoPlainRecord<PAVO_CMD_NOTIFY_RELATION_CHANGE, PAVO_KIND_NOTIFY> {};

class SetDeviceOsdInfoMsg : public MServerBaseMsg {
public:
    SetDeviceOsdInfoMsg() : MServerBaseMsg(PAVO_CMD_SET_DEVICE_OSD_INFO) {}
    qbx::DStr osdDeviceId;
    qbx::DStr osdText;
    PavoOwnedText document;
};

class SetDeviceOsdInfoMsgEx : public MServerBaseMsg {
public:
    SetDeviceOsdInfoMsgEx() : MServerBaseMsg(PAVO_CMD_SET_DEVICE_OSD_INFO_EX) {}
    qbx::DStr osdDeviceId;
    qbx::DStr osdText;
    int32_t channel = 0; // 0-based
    PavoOwnedText document;
    int32_t value = 0;
};

class StartRecordMsg : public PavoCBMessage {
public:
    StartRecordMsg() : PavoCBMessage(PAVO_CMD_START_RECORD, PAVO_KIND_REQUEST) {}
    qbx::DStr channelId;
    int32_t recordType = 1;
};

class StopRecordMsg : public PavoCBMessage {
public:
    StopRecordMsg() : PavoCBMessage(PAVO_CMD_STOP_RECORD, PAVO_KIND_REQUEST) {}
    qbx::DStr channelId;
};

class SetDeviceCfgInfoMsg : public MServerBaseMsg {
public:
    SetDeviceCfgInfoMsg() : MServerBaseMsg(PAVO_CMD_SET_DEVICE_CFG_INFO) {}
    qbx::DStr cfgDeviceId;
    qbx::DStr configText;
    PavoOwnedText document;
};

class RemoteDeviceSnapMsg : public MServerBaseMsg {
public:
    RemoteDeviceSnapMsg() : MServerBaseMsg(PAVO_CMD_REMOTE_DEVICE_SNAP) {}
    qbx::DStr channelId;
    qbx::DStr pictureFolder;
};

class DeviceSnapNotifyMsg : public MServerBaseMsg {
public:
    DeviceSnapNotifyMsg() : MServerBaseMsg(PAVO_CMD_DEVICE_SNAP_NOTIFY, PAVO_KIND_NOTIFY) {}
    qbx::DStr snapDeviceId;
    int32_t channel = 0;
    qbx::DStr picturePath;
    PavoOwnedText notification;
};

// A device's recording report (1023); also the base of 1043.
class DeviceRecord2PlatformMsg : public PavoCBMessage {
public:
    DeviceRecord2PlatformMsg() : PavoCBMessage(PAVO_CMD_DEVICE_RECORD_2_PLATFORM, PAVO_KIND_NOTIFY) {}
    qbx::DStr recDeviceId;
    int32_t values[5] = {};

protected:
    explicit DeviceRecord2PlatformMsg(int cmd) : PavoCBMessage(cmd, PAVO_KIND_NOTIFY) {}
};

class DeviceRecordUploadResultMsg : public DeviceRecord2PlatformMsg {
public:
    DeviceRecordUploadResultMsg() : DeviceRecord2PlatformMsg(PAVO_CMD_DEVICE_RECORD_UPLOAD_RESULT) {}
    int32_t result1 = 0; // received as a 16-bit number
    int32_t result2 = 0;
};

class DeviceGps2CmsMsg : public PavoCBMessage {
public:
    DeviceGps2CmsMsg() : PavoCBMessage(PAVO_CMD_DEVICE_GPS_2_CMS, PAVO_KIND_REQUEST) {}
    qbx::DStr device;
    qbx::DStr gpsData;
};

// The central server client sends requestJson as it stands and keeps the
// answer in responseJson.
class DevConfigInfoMsg : public MServerBaseMsg, public JsonAnswerFields {
public:
    DevConfigInfoMsg() : MServerBaseMsg(PAVO_CMD_DEV_CONFIG_INFO) {}
    qbx::DStr cfgDeviceId;
    int32_t configKind = 0;
    Json::Value requestJson;
};

class DevVersionInfoMsg : public PavoCBMessage {
public:
    DevVersionInfoMsg() : PavoCBMessage(PAVO_CMD_DEV_VERSION_INFO, PAVO_KIND_REQUEST) {}
    char deviceId[64] = {};
    char softVersion[128] = {};
    char temperature[128] = {};
    char electric[128] = {};
};

// Device id, a value that stays 0, and the answer text (1028..1030).
#define PAVO_DEV_TEXT_RECORD(Name, Id)                                                                                 \
    class Name : public PavoCBMessage {                                                                                \
    public:                                                                                                            \
        Name() : PavoCBMessage(Id, PAVO_KIND_REQUEST) {}                                                               \
        char deviceId[64] = {};                                                                                        \
        int32_t value = 0;                                                                                             \
        char answer[7168] = {};                                                                                        \
    };
PAVO_DEV_TEXT_RECORD(DevHardDiskInfoMsg, PAVO_CMD_DEV_HARD_DISK_INFO)
PAVO_DEV_TEXT_RECORD(DevStreamConfigInfoMsg, PAVO_CMD_DEV_STREAM_CONFIG_INFO)
PAVO_DEV_TEXT_RECORD(DevSnapPicConfigInfoMsg, PAVO_CMD_DEV_SNAP_PIC_CONFIG_INFO)
#undef PAVO_DEV_TEXT_RECORD

class DevAutoCheckInfoMsg : public PavoCBMessage {
public:
    DevAutoCheckInfoMsg() : PavoCBMessage(PAVO_CMD_DEV_AUTO_CHECK_INFO, PAVO_KIND_REQUEST) {}
    char deviceId[64] = {};
    char answer[7168] = {};
};

class SaveDevAllConfigInfoMsg : public MServerBaseMsg {
public:
    SaveDevAllConfigInfoMsg() : MServerBaseMsg(PAVO_CMD_SAVE_DEV_ALL_CONFIG_INFO) {}
    qbx::DStr cfgDeviceId;
    int32_t configKind = 0;
    int32_t channel = 0;
    char configText[7168] = {};
};

class DevRecordTimeRangeMsg : public MServerBaseMsg {
public:
    DevRecordTimeRangeMsg() : MServerBaseMsg(PAVO_CMD_DEV_RECORD_TIME_RANGE) {}
    char recDeviceId[64] = {};
    int32_t channel = 0;
    char answer[7168] = {};
};

class ClearDevAlarmMsg : public MServerBaseMsg {
public:
    ClearDevAlarmMsg() : MServerBaseMsg(PAVO_CMD_CLEAR_DEV_ALARM) {}
    qbx::DStr alarmDeviceId;
    int32_t channel = 0;
    int32_t alarmType = 0;
};

class GetAllDevThirdStreamMsg : public MServerBaseMsg {
public:
    GetAllDevThirdStreamMsg() : MServerBaseMsg(PAVO_CMD_GET_ALL_DEV_THIRD_STREAM) {}
    PavoOwnedText answer;
};

class Dev3GFlowInfoMsg : public PavoCBMessage {
public:
    Dev3GFlowInfoMsg() : PavoCBMessage(PAVO_CMD_DEV_3G_FLOW_INFO, PAVO_KIND_NOTIFY) {}
    PavoOwnedText flowInfo;
    int32_t value = 0;
};

// The event a caller waits on for an answer text that a module thread sets.
class PavoAnswerEvent {
public:
    void Set(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_text = text;
        m_set = true;
        m_cv.notify_all();
    }
    // Waits at most ms for Set; the text set by then ("" without one).
    std::string Wait(int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_set; });
        return m_text;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_set = false;
    std::string m_text;
};

class GetDevInfoByRegDevIdMsg : public PavoCBMessage {
public:
    GetDevInfoByRegDevIdMsg() : PavoCBMessage(PAVO_CMD_GET_DEV_INFO_BY_REG_DEV_ID, PAVO_KIND_REQUEST) {}
    ~GetDevInfoByRegDevIdMsg() override
    {
        if (wakeEvent)
            wakeEvent->Set(answer.c_str());
    }
    qbx::DStr regDeviceId;
    qbx::DStr answer;
    bool wait = false;
    // With wait, the answer is set here instead of going to the callbacks.
    std::shared_ptr<PavoAnswerEvent> wakeEvent;
};

class NotifyUserInfoChange : public PavoPlainRecord<PAVO_CMD_NOTIFY_USER_INFO_CHANGE, PAVO_KIND_NOTIFY> {};

class SaveClassChangeMsg : public PavoCBMessage {
public:
    SaveClassChangeMsg() : PavoCBMessage(PAVO_CMD_SAVE_CLASS_CHANGE, PAVO_KIND_REQUEST) {}
    int32_t value = 0;
    qbx::DStr text1;
    qbx::DStr text2;
    qbx::DStr text3;
    qbx::DStr text4;
};

class OperateOSDTemplatMsg : public PavoCBMessage {
public:
    OperateOSDTemplatMsg() : PavoCBMessage(PAVO_CMD_OPERATE_OSD_TEMPLAT, PAVO_KIND_REQUEST) {}
    int32_t templateId = -1;
    int32_t operationType = -1;
    int32_t messageType = -1;
    qbx::DStr content;
    qbx::DStr name;
    qbx::DStr memo;
};

class GetHistoryOSDInfoMsg : public PavoCBMessage {
public:
    GetHistoryOSDInfoMsg() : PavoCBMessage(PAVO_CMD_GET_HISTORY_OSD_INFO, PAVO_KIND_REQUEST) {}
    int64_t beginTime = 0;
    int64_t endTime = 0;
    int32_t type = -1;
    qbx::DStr deviceCode;
    int32_t value = 0;
    PavoOwnedText answer;
};

class SendSMSMsg : public MServerBaseMsg {
public:
    SendSMSMsg() : MServerBaseMsg(PAVO_CMD_SEND_SMS) {}
    int32_t userId = 0;
    qbx::DStr deviceCode;
    qbx::DStr deviceName;
    qbx::DStr content;
    qbx::DStr phone;
    int32_t time = 0;
    int32_t value = 0;
};

class AreaTimeRangeMsg : public PavoCBMessage {
public:
    AreaTimeRangeMsg() : PavoCBMessage(PAVO_CMD_AREA_TIME_RANGE, PAVO_KIND_REQUEST) {}
    qbx::DStr areaId;
    PavoOwnedText answer;
};

class SetAreaTimeRangeMsg : public PavoCBMessage {
public:
    SetAreaTimeRangeMsg() : PavoCBMessage(PAVO_CMD_SET_AREA_TIME_RANGE, PAVO_KIND_REQUEST) {}
    qbx::DStr areaId;
    PavoOwnedText timeRange;
};

class GetDataBaseTypeMsg : public PavoCBMessage {
public:
    GetDataBaseTypeMsg() : PavoCBMessage(PAVO_CMD_GET_DATA_BASE_TYPE, PAVO_KIND_REQUEST) {}
    int32_t dataBaseType = 0;
};

class NotifyScheduleChangeMsg : public PavoCBMessage {
public:
    NotifyScheduleChangeMsg() : PavoCBMessage(PAVO_CMD_NOTIFY_SCHEDULE_CHANGE, PAVO_KIND_NOTIFY) {}
    int32_t line = 0;
};

class NotifyScheduleStateChangeMsg : public PavoCBMessage {
public:
    NotifyScheduleStateChangeMsg() : PavoCBMessage(PAVO_CMD_NOTIFY_SCHEDULE_STATE_CHANGE, PAVO_KIND_NOTIFY) {}
    int32_t lineId = 0;
    qbx::DStr deviceCode;
    int32_t state = 0;
    int32_t lineType = 0;
    int32_t planId = 0;
    qbx::DStr text;
};

} // namespace Pavo
