// Vehicle and mobile-device requests of the central server client: device
// recording, OSD texts and templates, short messages, GPS and area time
// ranges sent as traffic messages, the database type, the files of mobile
// devices and users, and the server's traffic reports and function messages
// of these devices.
#include "sdk/Module/CMSClientMdl.h"
#include "protocol/CFLFunctionCodes.h"
#include "sdk/Module/CmsSendNew.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/CmsChannelLookup.h"
#include "protocol/CFLKeyValueBody.h"
#include "protocol/messages/CFLCUGetFile.h"
#include "protocol/messages/CFLCUMessage.h"
#include "protocol/messages/CFLCUOSDAlarm.h"
#include "protocol/messages/CFLCURights.h"
#include "protocol/messages/CFLCUSmsOsd.h"
#include "protocol/messages/CFLCUStartRecord.h"
#include "protocol/messages/CFLCUStopRecord.h"
#include "protocol/messages/CFLTrafficMsg.h"
#include "qbx/DJson.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecordsExtra.h"
#include "sdk/Src/PavoRet.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace Pavo {

namespace {

const int kFromClient = 7;
const int kToCms = 3;

// A text of at most max characters.
std::string Cut(const std::string& s, size_t max)
{
    return s.size() > max ? s.substr(0, max) : s;
}

// "TrafficMsg" of the client, sent up to the data's first zero byte.
int SendTraffic(CMSClientMdl& m, PavoMessage* msg, uint32_t type, const char* data, size_t length)
{
    CFLTrafficMsgRequest* req = new (std::nothrow) CFLTrafficMsgRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->type = type;
    req->setData(data, length);
    std::string body = req->buildBody();
    return m.SendRequest(req, msg, m.NewSequence(), false, body.data(), int(body.size()));
}

// --- device recording and OSD text ---

// The switch request of the record's channel, with its device and index.
template <class Req, class R>
int NewRecordSwitch(CMSClientMdl& m, R* record, Req*& req)
{
    Zqo::EncChannelInfo info;
    int rc = CmsLookupChannel(m, record->channelId.c_str(), info);
    if (rc != 0)
        return rc;
    req = new (std::nothrow) Req();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    qbx::DStr::strcpy_x(req->devid, sizeof req->devid, info.strDeviceId.c_str());
    req->channelno = uint32_t(info.nChannelIndex);
    return 0;
}

int HandleStartRecord(CMSClientMdl& m, PavoMessage* msg)
{
    StartRecordMsg* record = RecordOf<StartRecordMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUStartRecordRequest* req = nullptr;
    int rc = NewRecordSwitch(m, record, req);
    if (rc != 0)
        return rc;
    req->streamtype = uint32_t(record->recordType);
    return m.SendRequest(req, msg, m.NewSequence());
}

int HandleStopRecord(CMSClientMdl& m, PavoMessage* msg)
{
    StopRecordMsg* record = RecordOf<StopRecordMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUStopRecordRequest* req = nullptr;
    int rc = NewRecordSwitch(m, record, req);
    if (rc != 0)
        return rc;
    return m.SendRequest(req, msg, m.NewSequence());
}

int HandleOsdText(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUOSDAlarmRequest, SetDeviceCfgInfoMsg>(m, msg, [](auto& req, const auto& record) {
        req.channelno = 0;
        qbx::DStr::strcpy_x(req.id, sizeof req.id, record.deviceId);
        qbx::DStr::strcpy_x(req.message, sizeof req.message, record.configText.c_str());
    });
}

// --- function messages to the central server ---

int SendFunction(CMSClientMdl& m, PavoMessage* msg, int16_t code, const std::string& msg1, const std::string& msg2,
                 uint64_t param1, uint64_t param2)
{
    CFLCUMessageRequest* req = new (std::nothrow) CFLCUMessageRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->code = code;
    req->fromtype = kFromClient;
    req->totype = kToCms;
    qbx::DStr::strcpy_x(req->msg1, sizeof req->msg1, msg1.c_str());
    qbx::DStr::strcpy_x(req->msg2, sizeof req->msg2, msg2.c_str());
    req->param1 = param1;
    req->param2 = param2;
    return m.SendRequest(req, msg, m.NewSequence());
}

// The 64-bit value held by two 32-bit values, low half first.
uint64_t Wide(const int32_t* pair)
{
    return uint64_t(uint32_t(pair[0])) | uint64_t(uint32_t(pair[1])) << 32;
}

void SplitWide(uint64_t value, int32_t* pair)
{
    pair[0] = int32_t(uint32_t(value));
    pair[1] = int32_t(uint32_t(value >> 32));
}

// The record's number is its first value; the four after it hold its two
// 64-bit values.
int HandleDeviceRecordReport(CMSClientMdl& m, PavoMessage* msg)
{
    DeviceRecord2PlatformMsg* record = RecordOf<DeviceRecord2PlatformMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendFunction(m, msg, 2194, Cut(record->recDeviceId.c_str(), 3071), Cut(std::to_string(record->values[0]), 3),
                        Wide(record->values + 1), Wide(record->values + 3));
}

int HandleSaveClassChange(CMSClientMdl& m, PavoMessage* msg)
{
    SaveClassChangeMsg* record = RecordOf<SaveClassChangeMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    // The second and third texts joined, the fourth as text; the first is not carried.
    std::string joined = std::string(record->text2.c_str()) + "$" + record->text3.c_str();
    return SendFunction(m, msg, 2174, Cut(joined, 63), Cut(record->text4.c_str(), 3071),
                        uint64_t(int64_t(record->value)), 0);
}

// --- OSD templates and short messages ---

int HandleOsdTemplate(CMSClientMdl& m, PavoMessage* msg)
{
    OperateOSDTemplatMsg* record = RecordOf<OperateOSDTemplatMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUOSDOperationRequest* req = new (std::nothrow) CFLCUOSDOperationRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->type = record->operationType;
    req->tgID = record->templateId;
    req->name = record->name.c_str();
    req->msgtype = record->messageType;
    req->content = record->content.c_str();
    req->memo = record->memo.c_str();
    return m.SendRequest(req, msg, m.NewSequence());
}

int HandleOsdHistory(CMSClientMdl& m, PavoMessage* msg)
{
    return CmsSendNew<CFLCUQuerySMSRequest, GetHistoryOSDInfoMsg>(m, msg, [](auto& req, const auto& record) {
        req.type = record.type;
        req.begintime = uint64_t(record.beginTime);
        req.endtime = uint64_t(record.endTime);
        qbx::DStr::strcpy_x(req.deviceCode, sizeof req.deviceCode, record.deviceCode.c_str());
    });
}

// The whole body into the record's answer; the envelope goes to the
// callback module as a notification carrying the request's sequence.
int OnOsdHistoryAnswer(CMSClientMdl& m, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    GetHistoryOSDInfoMsg* record = RecordOf<GetHistoryOSDInfoMsg>(parked);
    if (!record) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return 0;
    }
    int n = std::max(length, 0);
    record->answer.text.assign(body, body + n);
    record->answer.text.push_back('\0');
    record->answer.length = n;
    record->nKind = PAVO_KIND_NOTIFY;
    m.NotifyCallback(parked);
    return 0;
}

int HandleSendSms(CMSClientMdl& m, PavoMessage* msg)
{
    SendSMSMsg* record = RecordOf<SendSMSMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUSaveSMSRequest* req = new (std::nothrow) CFLCUSaveSMSRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->id = 0;
    req->userId = record->userId;
    req->msgtype = 2;
    req->content = record->content.c_str();
    req->deviceCode = record->deviceCode.c_str();
    req->devName = record->deviceName.c_str();
    req->phone = record->phone.c_str();
    req->time = uint32_t(record->time);
    return m.SendRequest(req, msg, m.NewSequence());
}

// --- traffic messages of the client ---

int HandleDeviceGps(CMSClientMdl& m, PavoMessage* msg)
{
    DeviceGps2CmsMsg* record = RecordOf<DeviceGps2CmsMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendTraffic(m, msg, 200, record->gpsData.c_str(), record->gpsData.length());
}

int HandleSetAreaTimeRange(CMSClientMdl& m, PavoMessage* msg)
{
    SetAreaTimeRangeMsg* record = RecordOf<SetAreaTimeRangeMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    size_t n = std::min(record->timeRange.text.size(), size_t(std::max(record->timeRange.length, 0)));
    return SendTraffic(m, msg, 202, record->timeRange.text.data(), n);
}

// --- database type ---

int HandleDataBaseType(CMSClientMdl& m, PavoMessage* msg)
{
    if (!RecordOf<GetDataBaseTypeMsg>(msg))
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGetAuthorityRequest* req = new (std::nothrow) CFLCUGetAuthorityRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->id = m.GetUserId();
    req->type = 3;
    return m.SendRequest(req, msg, m.NewSequence());
}

// The authority document's "DB_TYPE".
int OnDataBaseTypeAnswer(CMSClientMdl&, CFLMessage*, const char* body, int length, PavoMessage* parked)
{
    GetDataBaseTypeMsg* record = RecordOf<GetDataBaseTypeMsg>(parked);
    CFLKeyValueBody kv;
    kv.fromXml(std::string(body, size_t(std::max(length, 0))).c_str());
    const char* value = kv.get("DB_TYPE");
    if (record && value)
        record->dataBaseType = int32_t(strtol(value, nullptr, 10));
    parked->Reply(0);
    return 0;
}

// --- files of the central server ---

int SendFile(CMSClientMdl& m, PavoMessage* msg, uint32_t type, bool withUser, const char* filename)
{
    CFLCUGetFileRequest* req = new (std::nothrow) CFLCUGetFileRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->id = withUser ? m.GetUserId() : 0;
    req->type = type;
    if (filename)
        qbx::DStr::strcpy_x(req->filename, sizeof req->filename, filename);
    return m.SendRequest(req, msg, m.NewSequence());
}

template <class R, uint32_t Type>
int HandleUserFile(CMSClientMdl& m, PavoMessage* msg)
{
    if (!RecordOf<R>(msg))
        return PAVO_RET_MSG_INVALID_CMD;
    return SendFile(m, msg, Type, true, nullptr);
}

int HandleDeviceByRegId(CMSClientMdl& m, PavoMessage* msg)
{
    GetDevInfoByRegDevIdMsg* record = RecordOf<GetDevInfoByRegDevIdMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendFile(m, msg, 201, false, record->regDeviceId.c_str());
}

int HandleAreaTimeRanges(CMSClientMdl& m, PavoMessage* msg)
{
    AreaTimeRangeMsg* record = RecordOf<AreaTimeRangeMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    return SendFile(m, msg, 307, true, record->areaId.c_str());
}

// --- reports of the server ---

// A 3G traffic report (type 2) becomes a 1037 notification; other types are ignored.
int OnTrafficNotify(CMSClientMdl& m, CFLMessage*, const char* body, int length)
{
    CFLTrafficMsgRequest report;
    if (report.parseBody(body, length) != 0 || report.type != 2)
        return 0;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_DEV_3G_FLOW_INFO);
    Dev3GFlowInfoMsg* record = RecordOf<Dev3GFlowInfoMsg>(note.get());
    if (!record)
        return 0;
    const std::string& data = report.getData();
    size_t n = strnlen(data.c_str(), data.size());
    record->flowInfo.text.assign(data.c_str(), data.c_str() + n);
    record->flowInfo.text.push_back('\0');
    record->flowInfo.length = int32_t(n);
    record->value = int32_t(report.count);
    record->nKind = PAVO_KIND_NOTIFY;
    record->nSequence = m.NewSequence();
    m.NotifyCallback(note.get());
    return 0;
}

// A device's record upload result becomes a 1043 notification.
int OnTrafficMessageNotify(CMSClientMdl& m, CFLMessage* request, const char*, int)
{
    CFLCUTrafficMessageRequest* result = dynamic_cast<CFLCUTrafficMessageRequest*>(request);
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_DEVICE_RECORD_UPLOAD_RESULT);
    DeviceRecordUploadResultMsg* record = RecordOf<DeviceRecordUploadResultMsg>(note.get());
    if (!result || !record)
        return 0;
    record->recDeviceId = result->msg1;
    record->values[0] = int32_t(strtol(result->msg2, nullptr, 10));
    SplitWide(result->param1, record->values + 1);
    SplitWide(result->param2, record->values + 3);
    record->result1 = result->code;
    record->result2 = int32_t(result->param3);
    record->nKind = PAVO_KIND_NOTIFY;
    record->nSequence = m.NewSequence();
    m.NotifyCallback(note.get());
    return 0;
}

// --- function messages of the server ---

// Posts a new request of cmd to this module, answered to the callback
// module; fill writes its record.
template <class R, class F>
int AskForCallback(CMSClientMdl& m, int cmd, F fill)
{
    qbx::DRef<PavoMessage> ask = PavoMessage::Create(cmd);
    R* record = ask ? dynamic_cast<R*>(ask->GetInnerMsg()) : nullptr;
    PavoEntityImpl* entity = m.GetEntity();
    if (!record || !entity)
        return -1;
    record->nSequence = m.NewSequence();
    fill(*record);
    return m.PostToSelf(ask.get(), entity->GetCallbackModule());
}

int OnOsdTemplatesChanged(CMSClientMdl& m, const CFLCUMessageRequest&)
{
    return AskForCallback<GetOSDTemplatMsg>(m, PAVO_CMD_GET_OSD_TEMPLAT, [](GetOSDTemplatMsg&) {});
}

int OnUserListChanged(CMSClientMdl& m, const CFLCUMessageRequest&)
{
    return AskForCallback<GetUserInfoListMsg>(m, PAVO_CMD_GET_USER_INFO_LIST, [](GetUserInfoListMsg&) {});
}

int OnAreaTimeRangesChanged(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    return AskForCallback<AreaTimeRangeMsg>(m, PAVO_CMD_AREA_TIME_RANGE,
                                            [&](AreaTimeRangeMsg& r) { r.areaId = f.msg1; });
}

int OnClassChange(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_SAVE_CLASS_CHANGE);
    SaveClassChangeMsg* record = RecordOf<SaveClassChangeMsg>(note.get());
    if (!record)
        return -1;
    record->value = int32_t(uint32_t(f.param1));
    record->text2 = f.msg2;
    record->text3 = f.msg1;
    record->nKind = PAVO_KIND_NOTIFY;
    record->nSequence = m.NewSequence();
    return m.NotifyCallback(note.get());
}

int OnScheduleChanged(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_NOTIFY_SCHEDULE_CHANGE);
    NotifyScheduleChangeMsg* record = RecordOf<NotifyScheduleChangeMsg>(note.get());
    if (!record)
        return -1;
    record->line = int32_t(strtol(f.msg1, nullptr, 10));
    record->nKind = PAVO_KIND_NOTIFY;
    record->nSequence = m.NewSequence();
    return m.NotifyCallback(note.get());
}

// msg1 is a JSON document; one that does not read is dropped.
int OnScheduleStateChanged(CMSClientMdl& m, const CFLCUMessageRequest& f)
{
    Json::Value doc;
    const char* text = f.msg1;
    if (!Json::Reader().parse(text, text + strnlen(text, sizeof f.msg1), doc) || !doc.isObject())
        return -1;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_NOTIFY_SCHEDULE_STATE_CHANGE);
    NotifyScheduleStateChangeMsg* record = RecordOf<NotifyScheduleStateChangeMsg>(note.get());
    if (!record)
        return -1;
    const Json::Value& params = doc["params"];
    if (params.isObject()) {
        auto number = [&](const char* key) { return params[key].isInt() ? params[key].asInt() : 0; };
        record->lineId = number("LineID");
        record->deviceCode = params["DeviceCode"].isString() ? params["DeviceCode"].asCString() : "";
        record->state = number("State");
        record->planId = number("PlanID");
        record->lineType = number("LineType");
    }
    record->nKind = PAVO_KIND_NOTIFY;
    record->nSequence = m.NewSequence();
    return m.NotifyCallback(note.get());
}

} // namespace

void RegisterCmsVehicleGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_START_RECORD, &HandleStartRecord);
    t.AddRequest(PAVO_CMD_STOP_RECORD, &HandleStopRecord);
    t.AddRequest(PAVO_CMD_SET_DEVICE_CFG_INFO, &HandleOsdText);
    t.AddRequest(PAVO_CMD_DEVICE_RECORD_2_PLATFORM, &HandleDeviceRecordReport);
    t.AddRequest(PAVO_CMD_SAVE_CLASS_CHANGE, &HandleSaveClassChange);
    t.AddRequest(PAVO_CMD_OPERATE_OSD_TEMPLAT, &HandleOsdTemplate);
    t.AddRequest(PAVO_CMD_GET_HISTORY_OSD_INFO, &HandleOsdHistory);
    t.AddRequest(PAVO_CMD_SEND_SMS, &HandleSendSms);
    t.AddRequest(PAVO_CMD_DEVICE_GPS_2_CMS, &HandleDeviceGps);
    t.AddRequest(PAVO_CMD_SET_AREA_TIME_RANGE, &HandleSetAreaTimeRange);
    t.AddRequest(PAVO_CMD_GET_DATA_BASE_TYPE, &HandleDataBaseType);
    t.AddRequest(PAVO_CMD_ASK_FOR_LAST_GPS_STATUS, &HandleUserFile<AskForLastGpsStatusMsg, 21>);
    t.AddRequest(PAVO_CMD_ASK_FOR_LAST_DEV_STATUS, &HandleUserFile<AskForLastDevStatusMsg, 20>);
    t.AddRequest(PAVO_CMD_ASK_FOR_LAST_GAS_STATUS, &HandleUserFile<AskForLastGasStatusMsg, 24>);
    t.AddRequest(PAVO_CMD_GET_ALL_DEV_THIRD_STREAM, &HandleUserFile<GetAllDevThirdStreamMsg, 22>);
    t.AddRequest(PAVO_CMD_GET_DEV_INFO_BY_REG_DEV_ID, &HandleDeviceByRegId);
    t.AddRequest(PAVO_CMD_GET_USER_INFO_LIST, &HandleUserFile<GetUserInfoListMsg, 304>);
    t.AddRequest(PAVO_CMD_GET_CLASS_CHANGE_INFO, &HandleUserFile<GetClassChangeInfoMsg, 305>);
    t.AddRequest(PAVO_CMD_GET_OSD_TEMPLAT, &HandleUserFile<GetOSDTemplatMsg, 23>);
    t.AddRequest(PAVO_CMD_AREA_TIME_RANGE, &HandleAreaTimeRanges);
    t.AddAnswer(OP_CU_Query_SMS, &OnOsdHistoryAnswer);
    t.AddAnswer(OP_GetUserAuthority, &OnDataBaseTypeAnswer, PAVO_CMD_GET_DATA_BASE_TYPE);
    t.AddNotify(OP_TrafficMsg, &OnTrafficNotify);
    t.AddNotify(OP_CFL_CU_TRAFFICMSG, &OnTrafficMessageNotify);
    t.AddFunction(FUN_OSD_TEMPLATES_CHANGE, &OnOsdTemplatesChanged);
    t.AddFunction(FUN_USER_LIST_CHANGE, &OnUserListChanged);
    t.AddFunction(FUN_AREA_TIME_RANGES_CHANGE, &OnAreaTimeRangesChanged);
    t.AddFunction(FUN_CLASS_CHANGE, &OnClassChange);
    t.AddFunction(FUN_SCHEDULE_CHANGE_1, &OnScheduleChanged);
    t.AddFunction(FUN_SCHEDULE_CHANGE_2, &OnScheduleChanged);
    t.AddFunction(FUN_SCHEDULE_CHANGE_3, &OnScheduleChanged);
    t.AddFunction(FUN_SCHEDULE_STATE_CHANGE, &OnScheduleStateChanged);
}

} // namespace Pavo
