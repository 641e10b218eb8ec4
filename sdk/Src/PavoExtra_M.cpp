#include "sdk/Src/PavoExtra_M.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecords.h"
#include <cstring>
#include <memory>

namespace Pavo {

namespace {
const int E = PAVO_MDL_EXTRA;
const int C = PAVO_MDL_CMS;
// The longest a waiting registered-device lookup waits for its answer.
const int kRegDevWaitMs = 20000;
} // namespace

int PavoExtra_M::AskForAreaInfo()
{
    return PostPlain<AskForAreaInfoMsg>(PAVO_CMD_ASK_FOR_AREA_INFO, E, false);
}
int PavoExtra_M::AskForDevAreaRelation()
{
    return PostPlain<AskForDevAreaRelationMsg>(PAVO_CMD_ASK_FOR_DEV_AREA_RELATION, E, false);
}
int PavoExtra_M::AskForAreaRights()
{
    return PostPlain<AskForAreaRightsMsg>(PAVO_CMD_ASK_FOR_AREA_RIGHTS, E, false);
}
int PavoExtra_M::AskForLastGpsStatus()
{
    return PostPlain<AskForLastGpsStatusMsg>(PAVO_CMD_ASK_FOR_LAST_GPS_STATUS, C, false);
}
int PavoExtra_M::AskForLastGasStatus()
{
    return PostPlain<AskForLastGasStatusMsg>(PAVO_CMD_ASK_FOR_LAST_GAS_STATUS, C, false);
}
int PavoExtra_M::AskForLastDevStatus()
{
    return PostPlain<AskForLastDevStatusMsg>(PAVO_CMD_ASK_FOR_LAST_DEV_STATUS, C, false);
}
int PavoExtra_M::UploadRelation()
{
    return PostPlain<UploadRelationMsg>(PAVO_CMD_UPLOAD_RELATION, E, false);
}
int PavoExtra_M::GetAllDevThirdStream()
{
    return PostPlain<GetAllDevThirdStreamMsg>(PAVO_CMD_GET_ALL_DEV_THIRD_STREAM, C, true);
}
int PavoExtra_M::GetUserInfoList()
{
    return PostPlain<GetUserInfoListMsg>(PAVO_CMD_GET_USER_INFO_LIST, C, false);
}
int PavoExtra_M::GetClassChangeInfo()
{
    return PostPlain<GetClassChangeInfoMsg>(PAVO_CMD_GET_CLASS_CHANGE_INFO, C, false);
}
int PavoExtra_M::GetOSDTemplat()
{
    return PostPlain<GetOSDTemplatMsg>(PAVO_CMD_GET_OSD_TEMPLAT, C, false);
}
int PavoExtra_M::GetDataBaseType()
{
    return PostPlain<GetDataBaseTypeMsg>(PAVO_CMD_GET_DATA_BASE_TYPE, C, false);
}
int PavoExtra_M::GetOwnLineInfo()
{
    return PostPlain<GetOwnLineInfoMsg>(PAVO_CMD_GET_OWN_LINE_INFO, C, true);
}

int PavoExtra_M::AskForAreaPoints(const std::string& areaId)
{
    PavoFuncRequest req = Request<AskForAreaPointsMsg>();
    AskForAreaPointsMsg* r = req.Get<AskForAreaPointsMsg>();
    if (!r)
        return -1;
    r->areaId = areaId.c_str();
    return req.Post(E);
}

IPavoAreaStore* PavoExtra_M::AreaStore() const
{
    return dynamic_cast<IPavoAreaStore*>(m_entity->GetServerModule(E));
}

bool PavoExtra_M::UseAreas(const std::function<void(PavoToolKit::XMLArea&)>& use) const
{
    IPavoAreaStore* store = AreaStore();
    return store && store->UseAreas(use);
}

PavoToolKit::AreaMap& PavoExtra_M::GetAreaInfos(PavoToolKit::AreaMap& areas)
{
    UseAreas([&](PavoToolKit::XMLArea& codec) { areas = codec.GetAreas(); });
    return areas;
}

PavoToolKit::DeviceAreaMap& PavoExtra_M::GetDevAreaRelations(PavoToolKit::DeviceAreaMap& relations)
{
    UseAreas([&](PavoToolKit::XMLArea& codec) { relations = codec.GetDeviceAreaRelations(); });
    return relations;
}

bool PavoExtra_M::IsAreaRightEnabled(int areaKind)
{
    bool enabled = false;
    UseAreas([&](PavoToolKit::XMLArea& codec) { enabled = codec.IsRightEnabled(areaKind); });
    return enabled;
}

int PavoExtra_M::GetAreaInfoById(const std::string& areaId, PavoToolKit::AreaInfo& area)
{
    int rc = -1;
    UseAreas([&](PavoToolKit::XMLArea& codec) { rc = codec.GetArea(areaId.c_str(), area) == 0 ? 0 : -1; });
    return rc;
}

int PavoExtra_M::GetAreaCountByType(int areaType)
{
    int count = 0;
    UseAreas([&](PavoToolKit::XMLArea& codec) { count = codec.CountAreasOfType(areaType); });
    return count;
}

int PavoExtra_M::GetDevAreaCount(const std::string& deviceId)
{
    int count = 0;
    UseAreas([&](PavoToolKit::XMLArea& codec) { count = codec.GetDeviceAreaCount(deviceId.c_str()); });
    return count;
}

bool PavoExtra_M::IsAreaNameExist(const std::string& name)
{
    bool found = false;
    UseAreas([&](PavoToolKit::XMLArea& codec) { found = codec.HasAreaName(name.c_str()); });
    return found;
}

int PavoExtra_M::AddArea(PavoToolKit::AreaInfo area, const std::string* deviceIds, int count)
{
    if (count < 0 || (count > 0 && !deviceIds))
        return -1;
    PavoFuncRequest req = Request<AddAreaMsg>();
    AddAreaMsg* r = req.Get<AddAreaMsg>();
    if (!r)
        return -1;
    if (IPavoAreaStore* store = AreaStore()) {
        store->SetPendingArea(r, area);
        store->SetPendingDevices(r, std::vector<std::string>(deviceIds, deviceIds + count));
    }
    return req.Post(E);
}

int PavoExtra_M::ModArea(const std::string& areaId, PavoToolKit::AreaInfo area)
{
    PavoFuncRequest req = Request<ModAreaMsg>();
    ModAreaMsg* r = req.Get<ModAreaMsg>();
    if (!r)
        return -1;
    r->areaId = areaId.c_str();
    if (IPavoAreaStore* store = AreaStore())
        store->SetPendingArea(r, area);
    return req.Post(E);
}

int PavoExtra_M::DelArea(const std::string& areaId)
{
    PavoFuncRequest req = Request<DelAreaMsg>();
    DelAreaMsg* r = req.Get<DelAreaMsg>();
    if (!r)
        return -1;
    r->areaId = areaId.c_str();
    return req.Post(E);
}

int PavoExtra_M::AddAreaInDev(const std::string& deviceId, const std::string& areaId, int areaType)
{
    PavoFuncRequest req = Request<AddAreaInDevMsg>();
    AddAreaInDevMsg* r = req.Get<AddAreaInDevMsg>();
    if (!r)
        return -1;
    r->deviceId = deviceId.c_str();
    r->areaId = areaId.c_str();
    r->areaType = areaType;
    return req.Post(E);
}

int PavoExtra_M::DelAreaInDev(const std::string& deviceId, const std::string& areaId)
{
    PavoFuncRequest req = Request<DelAreaInDevMsg>();
    DelAreaInDevMsg* r = req.Get<DelAreaInDevMsg>();
    if (!r)
        return -1;
    r->deviceId = deviceId.c_str();
    r->areaId = areaId.c_str();
    return req.Post(E);
}

int PavoExtra_M::SetDeviceOsdInfo(const std::string& deviceId, const std::string& osdText)
{
    PavoFuncRequest req = Request<SetDeviceOsdInfoMsg>();
    SetDeviceOsdInfoMsg* r = req.Get<SetDeviceOsdInfoMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId.c_str());
    r->osdDeviceId = deviceId.c_str();
    r->osdText = osdText.c_str();
    return req.Post(E);
}

int PavoExtra_M::SetDeviceOsdInfoEx(const std::string& deviceId, int channel, const std::string& osdText, int value)
{
    PavoFuncRequest req = Request<SetDeviceOsdInfoMsgEx>();
    SetDeviceOsdInfoMsgEx* r = req.Get<SetDeviceOsdInfoMsgEx>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId.c_str());
    r->osdDeviceId = deviceId.c_str();
    r->channel = channel;
    r->osdText = osdText.c_str();
    r->value = value;
    return req.Post(E);
}

int PavoExtra_M::StartRecord(const std::string& channelId, int recordType)
{
    PavoFuncRequest req = Request<StartRecordMsg>();
    StartRecordMsg* r = req.Get<StartRecordMsg>();
    if (!r)
        return -1;
    r->channelId = channelId.c_str();
    r->recordType = recordType == 1 ? 1 : 2;
    return req.Post(C);
}

int PavoExtra_M::StopRecord(const std::string& channelId)
{
    PavoFuncRequest req = Request<StopRecordMsg>();
    StopRecordMsg* r = req.Get<StopRecordMsg>();
    if (!r)
        return -1;
    r->channelId = channelId.c_str();
    return req.Post(C);
}

int PavoExtra_M::SetDeviceCfgInfo(const std::string& deviceId, const std::string& configText)
{
    PavoFuncRequest req = Request<SetDeviceCfgInfoMsg>();
    SetDeviceCfgInfoMsg* r = req.Get<SetDeviceCfgInfoMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId.c_str());
    r->cfgDeviceId = deviceId.c_str();
    r->configText = configText.c_str();
    return req.Post(E);
}

int PavoExtra_M::RemoteDeviceSnap(const std::string& channelId, const std::string& pictureFolder)
{
    PavoFuncRequest req = Request<RemoteDeviceSnapMsg>();
    RemoteDeviceSnapMsg* r = req.Get<RemoteDeviceSnapMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, channelId.c_str());
    r->channelId = channelId.c_str();
    r->pictureFolder = pictureFolder.c_str();
    return req.Post(E);
}

int PavoExtra_M::ClearDevAlarm(const std::string& deviceId, int channel, int alarmType)
{
    PavoFuncRequest req = Request<ClearDevAlarmMsg>();
    ClearDevAlarmMsg* r = req.Get<ClearDevAlarmMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId.c_str());
    r->alarmDeviceId = deviceId.c_str();
    r->channel = channel;
    r->alarmType = alarmType;
    return req.Post(E);
}

int PavoExtra_M::DeviceRecord2Platform(const std::string& deviceId, int v1, int v2, int v3, int v4, int v5)
{
    PavoFuncRequest req = Request<DeviceRecord2PlatformMsg>();
    DeviceRecord2PlatformMsg* r = req.Get<DeviceRecord2PlatformMsg>();
    if (!r)
        return -1;
    r->recDeviceId = deviceId.c_str();
    const int values[5] = {v1, v2, v3, v4, v5};
    std::memcpy(r->values, values, sizeof values);
    return req.Post(C);
}

int PavoExtra_M::DeviceGps2Cms(const std::string& device, const char* gpsData)
{
    PavoFuncRequest req = Request<DeviceGps2CmsMsg>();
    DeviceGps2CmsMsg* r = req.Get<DeviceGps2CmsMsg>();
    if (!r)
        return -1;
    r->device = device.c_str();
    r->gpsData = gpsData ? gpsData : "";
    return req.Post(C);
}

int PavoExtra_M::GetDevConfigInfo(const std::string& deviceId, int kind, int channel)
{
    if (deviceId.empty())
        return -1;
    if (kind == 1052) {
        PavoFuncRequest req = Request<DevRecordTimeRangeMsg>();
        DevRecordTimeRangeMsg* r = req.Get<DevRecordTimeRangeMsg>();
        if (!r)
            return -1;
        CopyText(r->deviceId, deviceId.c_str());
        CopyText(r->recDeviceId, deviceId.c_str());
        r->channel = channel;
        return req.Post(E);
    }
    if (kind == 1051) {
        PavoFuncRequest req = Request<GeneralJsonTransportMsg>();
        GeneralJsonTransportMsg* r = req.Get<GeneralJsonTransportMsg>();
        if (!r)
            return -1;
        r->moduleId = 1;
        r->transMode = 0;
        r->requestJson["method"] = "matrix.SearchAutoCheck";
        r->requestJson["devId"] = deviceId;
        return req.Post(C);
    }
    PavoFuncRequest req = Request<DevConfigInfoMsg>();
    DevConfigInfoMsg* r = req.Get<DevConfigInfoMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId.c_str());
    r->cfgDeviceId = deviceId.c_str();
    r->configKind = kind;
    return req.Post(E);
}

int PavoExtra_M::SaveDevAllConfigInfo(const std::string& deviceId, int kind, const char* configText, int channel)
{
    if (deviceId.empty() || !configText)
        return -1;
    PavoFuncRequest req = Request<SaveDevAllConfigInfoMsg>();
    SaveDevAllConfigInfoMsg* r = req.Get<SaveDevAllConfigInfoMsg>();
    if (!r)
        return -1;
    CopyText(r->deviceId, deviceId.c_str());
    r->cfgDeviceId = deviceId.c_str();
    r->configKind = kind;
    r->channel = channel;
    CopyText(r->configText, configText);
    return req.Post(E);
}

int PavoExtra_M::GetDevInfoByRegDevId(const char* regDeviceId, std::string& answer, bool wait)
{
    if (!regDeviceId)
        return -1;
    answer.clear();
    PavoFuncRequest req = Request<GetDevInfoByRegDevIdMsg>();
    GetDevInfoByRegDevIdMsg* r = req.Get<GetDevInfoByRegDevIdMsg>();
    if (!r)
        return -1;
    r->regDeviceId = regDeviceId;
    r->wait = wait;
    std::shared_ptr<PavoAnswerEvent> event;
    if (wait)
        r->wakeEvent = event = std::make_shared<PavoAnswerEvent>();
    int seq = req.Post(C);
    // The request keeps the record alive while the answer is waited for.
    if (event && seq > 0)
        answer = event->Wait(kRegDevWaitMs);
    return seq;
}

int PavoExtra_M::SaveClassChange(int value, const std::string& text1, const std::string& text2,
                                 const std::string& text3, const std::string& text4)
{
    PavoFuncRequest req = Request<SaveClassChangeMsg>();
    SaveClassChangeMsg* r = req.Get<SaveClassChangeMsg>();
    if (!r)
        return -1;
    r->value = value;
    r->text1 = text1.c_str();
    r->text2 = text2.c_str();
    r->text3 = text3.c_str();
    r->text4 = text4.c_str();
    return req.Post(C);
}

int PavoExtra_M::OperateOSDTemplat(int templateId, int operationType, int messageType, const std::string& content,
                                   const std::string& name, const std::string& memo)
{
    PavoFuncRequest req = Request<OperateOSDTemplatMsg>();
    OperateOSDTemplatMsg* r = req.Get<OperateOSDTemplatMsg>();
    if (!r)
        return -1;
    r->templateId = templateId;
    r->operationType = operationType;
    r->messageType = messageType;
    r->content = content.c_str();
    r->name = name.c_str();
    r->memo = memo.c_str();
    return req.Post(C);
}

int PavoExtra_M::GetHistoryOSDInfo(int64_t beginTime, int64_t endTime, int type, const std::string& deviceCode)
{
    PavoFuncRequest req = Request<GetHistoryOSDInfoMsg>();
    GetHistoryOSDInfoMsg* r = req.Get<GetHistoryOSDInfoMsg>();
    if (!r)
        return -1;
    r->beginTime = beginTime;
    r->endTime = endTime;
    r->type = type;
    r->deviceCode = deviceCode.c_str();
    return req.Post(C);
}

int PavoExtra_M::SendSMS(int userId, const std::string& deviceCode, const std::string& deviceName,
                         const std::string& content, const std::string& phone, int time, int value)
{
    PavoFuncRequest req = Request<SendSMSMsg>();
    SendSMSMsg* r = req.Get<SendSMSMsg>();
    if (!r)
        return -1;
    r->userId = userId;
    r->deviceCode = deviceCode.c_str();
    r->deviceName = deviceName.c_str();
    r->content = content.c_str();
    r->phone = phone.c_str();
    r->time = time;
    r->value = value;
    return req.Post(C);
}

int PavoExtra_M::GetAreaTimeRange(const std::string& areaId)
{
    PavoFuncRequest req = Request<AreaTimeRangeMsg>();
    AreaTimeRangeMsg* r = req.Get<AreaTimeRangeMsg>();
    if (!r)
        return -1;
    r->areaId = areaId.c_str();
    return req.Post(C);
}

int PavoExtra_M::SetAreaTimeRange(const std::string& areaId, const char* timeRange, int length)
{
    if (!timeRange || length <= 0)
        return -1;
    PavoFuncRequest req = Request<SetAreaTimeRangeMsg>();
    SetAreaTimeRangeMsg* r = req.Get<SetAreaTimeRangeMsg>();
    if (!r)
        return -1;
    r->areaId = areaId.c_str();
    // The first length characters, never past the end of the text.
    size_t n = strnlen(timeRange, size_t(length));
    r->timeRange.text.assign(timeRange, timeRange + n);
    r->timeRange.text.push_back('\0');
    r->timeRange.length = int32_t(n);
    return req.Post(C);
}

int PavoExtra_M::GetBusSchedule(const std::string& beginTime, const std::string& endTime,
                                const std::vector<int32_t>& lineIds)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetBusScheduleMsg>();
    GetBusScheduleMsg* r = req.Get<GetBusScheduleMsg>();
    if (!r)
        return -1;
    r->strBeginTime = beginTime;
    r->strEndTime = endTime;
    r->lineIds = lineIds;
    return req.Post(C);
}

int PavoExtra_M::GetLastStations(int lineId)
{
    if (GateClosed())
        return -1;
    PavoFuncRequest req = Request<GetLastStationsMsg>();
    GetLastStationsMsg* r = req.Get<GetLastStationsMsg>();
    if (!r)
        return -1;
    r->nLineId = lineId;
    return req.Post(C);
}

} // namespace Pavo
