#pragma once
// Extra management records: areas, device configuration and snapshots,
// users and classes, OSD templates, messages and bus lines (1002..1058).
// Owned texts keep a terminating zero; their length is stored beside them.
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsBase.h"
#include <cstdint>
#include <vector>

namespace Pavo {

// An owned, zero-terminated text and its length.
struct PavoOwnedText {
    std::vector<char> text;
    int32_t length = 0;
};

#define PAVO_TEXT_ANSWER_RECORD(Name, Id)                          \
    class Name : public PavoCBMessage, public PavoOwnedText {      \
    public:                                                        \
        Name() : PavoCBMessage(Id, PAVO_KIND_REQUEST) {}           \
    };
PAVO_TEXT_ANSWER_RECORD(AskForAreaInfoMsg, 1002)
PAVO_TEXT_ANSWER_RECORD(AskForDevAreaRelationMsg, 1003)
PAVO_TEXT_ANSWER_RECORD(AskForAreaRightsMsg, 1005)
PAVO_TEXT_ANSWER_RECORD(AskForLastGpsStatusMsg, 1006)
PAVO_TEXT_ANSWER_RECORD(AskForLastDevStatusMsg, 1007)
PAVO_TEXT_ANSWER_RECORD(AskForLastGasStatusMsg, 1008)
PAVO_TEXT_ANSWER_RECORD(UploadRelationMsg, 1012)
PAVO_TEXT_ANSWER_RECORD(GetUserInfoListMsg, 1039)
PAVO_TEXT_ANSWER_RECORD(GetClassChangeInfoMsg, 1040)
PAVO_TEXT_ANSWER_RECORD(GetOSDTemplatMsg, 1045)
#undef PAVO_TEXT_ANSWER_RECORD

class AskForAreaPointsMsg : public PavoCBMessage, public PavoOwnedText {
public:
    AskForAreaPointsMsg() : PavoCBMessage(1004, PAVO_KIND_REQUEST) {}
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
    AddAreaMsg() : PavoCBMessage(1009, PAVO_KIND_REQUEST) {}
};

class ModAreaMsg : public PavoCBMessage, public AreaRequestFields {
public:
    ModAreaMsg() : PavoCBMessage(1011, PAVO_KIND_REQUEST) {}
};

class DelAreaMsg : public PavoCBMessage {
public:
    DelAreaMsg() : PavoCBMessage(1010, PAVO_KIND_REQUEST) {}
    qbx::DStr areaId;
};

class AddAreaInDevMsg : public PavoCBMessage {
public:
    AddAreaInDevMsg() : PavoCBMessage(1013, PAVO_KIND_REQUEST) {}
    qbx::DStr deviceId;
    qbx::DStr areaId;
    int32_t areaType = 0;
};

class DelAreaInDevMsg : public PavoCBMessage {
public:
    DelAreaInDevMsg() : PavoCBMessage(1014, PAVO_KIND_REQUEST) {}
    qbx::DStr deviceId;
    qbx::DStr areaId;
};

class NotifyAreaChangeMsg : public PavoCBMessage {
public:
    NotifyAreaChangeMsg() : PavoCBMessage(1015, PAVO_KIND_NOTIFY) {}
};

class NotifyRelationChangeMsg : public PavoCBMessage {
public:
    NotifyRelationChangeMsg() : PavoCBMessage(1016, PAVO_KIND_NOTIFY) {}
};

class SetDeviceOsdInfoMsg : public MServerBaseMsg {
public:
    SetDeviceOsdInfoMsg() : MServerBaseMsg(1017) {}
    qbx::DStr osdDeviceId;
    qbx::DStr osdText;
    PavoOwnedText document;
};

class SetDeviceOsdInfoMsgEx : public MServerBaseMsg {
public:
    SetDeviceOsdInfoMsgEx() : MServerBaseMsg(1024) {}
    qbx::DStr osdDeviceId;
    qbx::DStr osdText;
    int32_t channel = 0;       // 0-based
    PavoOwnedText document;
    int32_t value = 0;
};

class StartRecordMsg : public PavoCBMessage {
public:
    StartRecordMsg() : PavoCBMessage(1018, PAVO_KIND_REQUEST) {}
    qbx::DStr channelId;
    int32_t recordType = 1;
};

class StopRecordMsg : public PavoCBMessage {
public:
    StopRecordMsg() : PavoCBMessage(1019, PAVO_KIND_REQUEST) {}
    qbx::DStr channelId;
};

class SetDeviceCfgInfoMsg : public MServerBaseMsg {
public:
    SetDeviceCfgInfoMsg() : MServerBaseMsg(1020) {}
    qbx::DStr cfgDeviceId;
    qbx::DStr configText;
    PavoOwnedText document;
};

class RemoteDeviceSnapMsg : public MServerBaseMsg {
public:
    RemoteDeviceSnapMsg() : MServerBaseMsg(1021) {}
    qbx::DStr channelId;
    qbx::DStr pictureFolder;
};

class DeviceSnapNotifyMsg : public MServerBaseMsg {
public:
    DeviceSnapNotifyMsg() : MServerBaseMsg(1022, PAVO_KIND_NOTIFY) {}
    qbx::DStr snapDeviceId;
    int32_t channel = 0;
    qbx::DStr picturePath;
    PavoOwnedText notification;
};

// A device's recording report (1023); also the base of 1043.
class DeviceRecord2PlatformMsg : public PavoCBMessage {
public:
    DeviceRecord2PlatformMsg() : PavoCBMessage(1023, PAVO_KIND_NOTIFY) {}
    qbx::DStr recDeviceId;
    int32_t values[5] = {};

protected:
    explicit DeviceRecord2PlatformMsg(int cmd) : PavoCBMessage(cmd, PAVO_KIND_NOTIFY) {}
};

class DeviceRecordUploadResultMsg : public DeviceRecord2PlatformMsg {
public:
    DeviceRecordUploadResultMsg() : DeviceRecord2PlatformMsg(1043) {}
    int32_t result1 = 0;       // received as a 16-bit number
    int32_t result2 = 0;
};

class DeviceGps2CmsMsg : public PavoCBMessage {
public:
    DeviceGps2CmsMsg() : PavoCBMessage(1025, PAVO_KIND_REQUEST) {}
    qbx::DStr device;
    qbx::DStr gpsData;
};

// The central server client sends requestJson as it stands and keeps the
// answer in responseJson.
class DevConfigInfoMsg : public MServerBaseMsg, public JsonAnswerFields {
public:
    DevConfigInfoMsg() : MServerBaseMsg(1026) {}
    qbx::DStr cfgDeviceId;
    int32_t configKind = 0;
    Json::Value requestJson;
};

class DevVersionInfoMsg : public PavoCBMessage {
public:
    DevVersionInfoMsg() : PavoCBMessage(1027, PAVO_KIND_REQUEST) {}
    char deviceId[64] = {};
    char softVersion[128] = {};
    char temperature[128] = {};
    char electric[128] = {};
};

// Device id, a value that stays 0, and the answer text (1028..1030).
#define PAVO_DEV_TEXT_RECORD(Name, Id)                           \
    class Name : public PavoCBMessage {                          \
    public:                                                      \
        Name() : PavoCBMessage(Id, PAVO_KIND_REQUEST) {}         \
        char deviceId[64] = {};                                  \
        int32_t value = 0;                                       \
        char answer[7168] = {};                                  \
    };
PAVO_DEV_TEXT_RECORD(DevHardDiskInfoMsg, 1028)
PAVO_DEV_TEXT_RECORD(DevStreamConfigInfoMsg, 1029)
PAVO_DEV_TEXT_RECORD(DevSnapPicConfigInfoMsg, 1030)
#undef PAVO_DEV_TEXT_RECORD

class DevAutoCheckInfoMsg : public PavoCBMessage {
public:
    DevAutoCheckInfoMsg() : PavoCBMessage(1051, PAVO_KIND_REQUEST) {}
    char deviceId[64] = {};
    char answer[7168] = {};
};

class SaveDevAllConfigInfoMsg : public MServerBaseMsg {
public:
    SaveDevAllConfigInfoMsg() : MServerBaseMsg(1031) {}
    qbx::DStr cfgDeviceId;
    int32_t configKind = 0;
    int32_t channel = 0;
    char configText[7168] = {};
};

class DevRecordTimeRangeMsg : public MServerBaseMsg {
public:
    DevRecordTimeRangeMsg() : MServerBaseMsg(1052) {}
    char recDeviceId[64] = {};
    int32_t channel = 0;
    char answer[7168] = {};
};

class ClearDevAlarmMsg : public MServerBaseMsg {
public:
    ClearDevAlarmMsg() : MServerBaseMsg(1035) {}
    qbx::DStr alarmDeviceId;
    int32_t channel = 0;
    int32_t alarmType = 0;
};

class GetAllDevThirdStreamMsg : public MServerBaseMsg {
public:
    GetAllDevThirdStreamMsg() : MServerBaseMsg(1036) {}
    PavoOwnedText answer;
};

class Dev3GFlowInfoMsg : public PavoCBMessage {
public:
    Dev3GFlowInfoMsg() : PavoCBMessage(1037, PAVO_KIND_NOTIFY) {}
    PavoOwnedText flowInfo;
    int32_t value = 0;
};

class GetDevInfoByRegDevIdMsg : public PavoCBMessage {
public:
    GetDevInfoByRegDevIdMsg() : PavoCBMessage(1038, PAVO_KIND_REQUEST) {}
    qbx::DStr regDeviceId;
    qbx::DStr answer;
    bool wait = false;
    void* wakeEvent = nullptr;   // the waiting caller's event
};

class NotifyUserInfoChange : public PavoCBMessage {
public:
    NotifyUserInfoChange() : PavoCBMessage(1041, PAVO_KIND_NOTIFY) {}
};

class SaveClassChangeMsg : public PavoCBMessage {
public:
    SaveClassChangeMsg() : PavoCBMessage(1042, PAVO_KIND_REQUEST) {}
    int32_t value = 0;
    qbx::DStr text1;
    qbx::DStr text2;
    qbx::DStr text3;
    qbx::DStr text4;
};

class OperateOSDTemplatMsg : public PavoCBMessage {
public:
    OperateOSDTemplatMsg() : PavoCBMessage(1044, PAVO_KIND_REQUEST) {}
    int32_t templateId = -1;
    int32_t operationType = -1;
    int32_t messageType = -1;
    qbx::DStr content;
    qbx::DStr name;
    qbx::DStr memo;
};

class GetHistoryOSDInfoMsg : public PavoCBMessage {
public:
    GetHistoryOSDInfoMsg() : PavoCBMessage(1046, PAVO_KIND_REQUEST) {}
    int64_t beginTime = 0;
    int64_t endTime = 0;
    int32_t type = -1;
    qbx::DStr deviceCode;
    int32_t value = 0;
    PavoOwnedText answer;
};

class SendSMSMsg : public MServerBaseMsg {
public:
    SendSMSMsg() : MServerBaseMsg(1047) {}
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
    AreaTimeRangeMsg() : PavoCBMessage(1048, PAVO_KIND_REQUEST) {}
    qbx::DStr areaId;
    PavoOwnedText answer;
};

class SetAreaTimeRangeMsg : public PavoCBMessage {
public:
    SetAreaTimeRangeMsg() : PavoCBMessage(1049, PAVO_KIND_REQUEST) {}
    qbx::DStr areaId;
    PavoOwnedText timeRange;
};

class GetDataBaseTypeMsg : public PavoCBMessage {
public:
    GetDataBaseTypeMsg() : PavoCBMessage(1050, PAVO_KIND_REQUEST) {}
    int32_t dataBaseType = 0;
};

class NotifyScheduleChangeMsg : public PavoCBMessage {
public:
    NotifyScheduleChangeMsg() : PavoCBMessage(1057, PAVO_KIND_NOTIFY) {}
    int32_t line = 0;
};

class NotifyScheduleStateChangeMsg : public PavoCBMessage {
public:
    NotifyScheduleStateChangeMsg() : PavoCBMessage(1058, PAVO_KIND_NOTIFY) {}
    int32_t lineId = 0;
    qbx::DStr deviceCode;
    int32_t state = 0;
    int32_t lineType = 0;
    int32_t planId = 0;
    qbx::DStr text;
};

} // namespace Pavo
