// Notifications of the central server carried as server options ("cuOption"
// requests: social alarms, TV-wall run information, broadcast management,
// alarm-type texts) and the car-park function messages.
#include "sdk/Module/CmsAlarmTypeText.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/CmsTvWallRunInfo.h"
#include "protocol/CFLBase64.h"
#include "protocol/CFLKeyValueBody.h"
#include "protocol/messages/CFLCUMessage.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "qbx/DXml.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsPrison.h"
#include "sdk/Src/PavoRecordsTvWall.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace Pavo {

namespace {

const size_t kSocialDataMax = 8191;

typedef std::map<std::string, std::string> Keys;

std::string KeyOf(const Keys& keys, const char* name)
{
    auto it = keys.find(name);
    return it == keys.end() ? std::string() : it->second;
}

int32_t NumberOf(const Keys& keys, const char* name)
{
    return int32_t(strtol(KeyOf(keys, name).c_str(), nullptr, 10));
}

// A new notification of cmd with a fresh sequence; null when it cannot be made.
template <class R>
R* NewNotice(CMSClientMdl& m, int cmd, qbx::DRef<PavoMessage>& note)
{
    note = PavoMessage::Create(cmd);
    R* record = RecordOf<R>(note.get());
    if (record) {
        record->nSequence = m.NewSequence();
        record->nKind = PAVO_KIND_NOTIFY;
    }
    return record;
}

void ReadSocialAlarm(const pugi::xml_node& action, SocialAlarmMsg& r)
{
    r.variable = action.child("Variable").text().get();
    r.alarmType = action.child("AlarmType").text().get();
    r.beginTime = action.child("BeginTime").text().get();
    const std::map<std::string, std::string*> texts = {
        {"Reporter", &r.reporter},
        {"ReporterSex", &r.reporterSex},
        {"OrganizationOfReprter", &r.reporterOrganization},
        {"ReportTel", &r.reportTel},
        {"AlarmPushTime", &r.alarmPushTime},
        {"CaseTime", &r.caseTime},
        {"Place", &r.place},
        {"PlatformID", &r.platformId},
        {"PlatformName", &r.platformName},
        {"PlatformPlaceAddress", &r.platformPlaceAddress},
        {"PlatformBelongOrganization", &r.platformBelongOrganization},
        {"PlatformMaintainDepartment", &r.platformMaintainDepartment},
        {"Describe", &r.describe},
    };
    const std::map<std::string, int32_t*> numbers = {
        {"CallPoliceType", &r.callPoliceType},
        {"CallPoliceSubType", &r.callPoliceSubType},
        {"CallPoliceClass", &r.callPoliceClass},
    };
    const std::map<std::string, uint8_t*> flags = {
        {"HasPicture", &r.hasPicture}, {"HasVideo", &r.hasVideo}, {"HasCamera", &r.hasCamera}};
    for (pugi::xml_node e = action.child("Detail").first_child(); e; e = e.next_sibling()) {
        std::string name = e.name();
        if (texts.count(name)) {
            *texts.at(name) = e.text().get();
        } else if (numbers.count(name)) {
            *numbers.at(name) = int32_t(strtol(e.text().get(), nullptr, 10));
        } else if (flags.count(name)) {
            *flags.at(name) = strtol(e.text().get(), nullptr, 10) != 0;
        } else if (name == "PictureList") {
            for (pugi::xml_node p = e.first_child(); p; p = p.next_sibling())
                r.pictureList.push_back(
                    {p.child("Type").text().get(), p.child("ByteStream").text().get(), p.child("URL").text().get()});
        } else if (name == "VideoList") {
            for (pugi::xml_node v = e.first_child(); v; v = v.next_sibling())
                r.videoList.push_back({v.child("DeviceID").text().get(), v.child("BeginTime").text().get(),
                                       v.child("EndTime").text().get()});
        } else if (name == "VideoDeviceList") {
            for (pugi::xml_node d = e.first_child(); d; d = d.next_sibling())
                r.videoDeviceList.push_back(d.child("DeviceID").text().get());
        }
    }
}

void OnSocialAlarm(CMSClientMdl& m, const Keys& keys)
{
    qbx::DRef<PavoMessage> note;
    SocialAlarmMsg* r = NewNotice<SocialAlarmMsg>(m, PAVO_CMD_SOCIAL_ALARM, note);
    if (!r)
        return;
    r->receiptAlarmId = KeyOf(keys, "ReceiptAlarmID");
    r->alarmStatus = NumberOf(keys, "AlarmStatus");
    r->domainId = KeyOf(keys, "DomainId");
    std::string data = KeyOf(keys, "DATA").substr(0, kSocialDataMax);
    std::string xml = base64Decode(data);
    pugi::xml_document doc;
    if (!xml.empty() && doc.load_buffer(xml.data(), xml.size()))
        ReadSocialAlarm(doc.child("Action"), *r);
    else
        QBX_INFO("sdk", "[PXK] CMSClientMdl: social alarm %s without a readable DATA document",
                 r->receiptAlarmId.c_str());
    m.NotifyCallback(note.get());
}

void OnTvWallRunInfo(CMSClientMdl& m, const Keys& keys)
{
    qbx::DRef<PavoMessage> note;
    TvWallRunInfoNotify* r = NewNotice<TvWallRunInfoNotify>(m, PAVO_CMD_TV_WALL_RUN_INFO_NOTIFY, note);
    if (!r)
        return;
    CmsRunTask task;
    task.wallId = NumberOf(keys, "nTVWallID");
    task.projectName = KeyOf(keys, "strProjName");
    task.taskId = KeyOf(keys, "strTaskID");
    AppendRunTask(r->runInfo, task);
    r->value = 1;
    m.NotifyCallback(note.get());
}

void OnManageBroadcast(CMSClientMdl& m, const Keys& keys)
{
    qbx::DRef<PavoMessage> note;
    ManageBroadcastNotifyMsg* r = NewNotice<ManageBroadcastNotifyMsg>(m, PAVO_CMD_MANAGE_BROADCAST_NOTIFY, note);
    if (!r)
        return;
    qbx::DStr::strcpy_x(r->caseCode, sizeof r->caseCode, KeyOf(keys, "caseCode").c_str());
    r->caseNumber = NumberOf(keys, "caseNum");
    qbx::DStr::strcpy_x(r->judge, sizeof r->judge, KeyOf(keys, "judge").c_str());
    r->status = NumberOf(keys, "status");
    m.NotifyCallback(note.get());
}

int OnOptionNotice(CMSClientMdl& m, CFLMessage*, const char* body, int length)
{
    if (length <= 0)
        return 0;
    CFLKeyValueBody kv;
    kv.fromXml(std::string(body, size_t(length)).c_str());
    Keys keys;
    kv.getAll(keys);
    std::string name = kv.getName();
    if (name == "SocietyAlarmNotify")
        OnSocialAlarm(m, keys);
    else if (name == "TVWallRunInfoNotify")
        OnTvWallRunInfo(m, keys);
    else if (name == "ManageBroadcast")
        OnManageBroadcast(m, keys);
    else if (name == "ShowLevelAlarmType")
        CmsNotifyAlarmTypeText(m, PAVO_CMD_SHOW_LEVEL_ALARM_TYPE, KeyOf(keys, "AlarmTypeId"));
    else if (name == "CustomAlarmType")
        CmsNotifyAlarmTypeText(m, PAVO_CMD_CUSTOM_ALARM_TYPE, KeyOf(keys, "AlarmTypeInfo"));
    return 0;
}

// Car park changes come back to the callback as the answer of command 9.
int OnParkingLotChange(CMSClientMdl& m, const CFLCUMessageRequest& message)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_PARKING_LOT_CHANGE);
    ParkingLotChangeMsg* r = RecordOf<ParkingLotChangeMsg>(msg.get());
    PavoEntityImpl* entity = m.GetEntity();
    if (!r || !entity)
        return -1;
    r->nSequence = m.NewSequence();
    r->nKind = PAVO_KIND_REQUEST;
    r->changeKind = message.code - 539;
    std::string text = std::string(message.msg1, strnlen(message.msg1, sizeof message.msg1)) +
                       std::string(message.msg2, strnlen(message.msg2, sizeof message.msg2));
    qbx::DStr::strcpy_x(r->changeText, sizeof r->changeText, text.c_str());
    return m.PostToSelf(msg.get(), entity->GetCallbackModule());
}

} // namespace

int CmsNotifyAlarmTypeText(CMSClientMdl& m, int cmd, const std::string& text)
{
    qbx::DRef<PavoMessage> note;
    PavoCBMessage* r = NewNotice<PavoCBMessage>(m, cmd, note);
    PavoBlock* block = nullptr;
    if (ShowLevelAlarmTypeMsg* level = dynamic_cast<ShowLevelAlarmTypeMsg*>(r))
        block = &level->text;
    else if (CustomAlarmTypeMsg* custom = dynamic_cast<CustomAlarmTypeMsg*>(r))
        block = &custom->text;
    if (!block)
        return -1;
    block->Set(text.c_str(), text.empty() ? 0 : int32_t(text.size() + 1));
    return m.NotifyCallback(note.get());
}

void RegisterCmsServerNotifyGroup(CmsHandlerTable& t)
{
    t.AddNotify(OP_cuOption, &OnOptionNotice);
    for (int code : {540, 541, 542})
        t.AddFunction(code, &OnParkingLotChange);
}

} // namespace Pavo
