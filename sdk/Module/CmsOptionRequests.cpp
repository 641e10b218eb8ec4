// Central server requests carried as server options: the earliest recording
// of a channel, the two alarm-type tables and the directory search; and the
// time-synchronisation switch, answered at once.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/CmsAlarmTypeText.h"
#include "protocol/messages/CFLOption.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRet.h"
#include <cstdlib>
#include <cstring>
#include <new>

namespace Pavo {

namespace {

CFLOptionRequest* NewOption(const char* name)
{
    CFLOptionRequest* req = new (std::nothrow) CFLOptionRequest();
    if (req)
        req->setName(name);
    return req;
}

int HandleFirstRecord(CMSClientMdl& m, PavoMessage* msg)
{
    FirstRecordMsg* record = RecordOf<FirstRecordMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLOptionRequest* req = NewOption("ChnlFirstRecord");
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->set("ChnnalID", record->szCameraId);
    return m.SendRequest(req, msg, m.NewSequence(), true);
}

int OnFirstRecordAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    FirstRecordMsg* record = dynamic_cast<FirstRecordMsg*>(parked->GetInnerMsg());
    CFLOptionResponse* option = dynamic_cast<CFLOptionResponse*>(answer);
    if (record && option)
        record->nBeginTime = int64_t(int32_t(strtol(option->get("BeginTime"), nullptr, 10)));
    parked->Reply(0);
    return 0;
}

int HandleAlarmTypes(CMSClientMdl& m, PavoMessage* msg)
{
    PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    if (!record || (record->nCmd != PAVO_CMD_SHOW_LEVEL_ALARM_TYPE && record->nCmd != PAVO_CMD_CUSTOM_ALARM_TYPE))
        return PAVO_RET_MSG_INVALID_CMD;
    CFLOptionRequest* req =
        NewOption(record->nCmd == PAVO_CMD_SHOW_LEVEL_ALARM_TYPE ? "ShowLevelAlarmType" : "CustomAlarmType");
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    return m.SendRequest(req, msg, m.NewSequence());
}

// The alarm types go out as a notification of the same command; the SDK
// request itself is answered with 0 and an empty record.
int OnAlarmTypesAnswer(CMSClientMdl& m, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    CFLOptionResponse* option = dynamic_cast<CFLOptionResponse*>(answer);
    int cmd = parked->GetInnerMsg() ? parked->GetInnerMsg()->nCmd : 0;
    if (option)
        CmsNotifyAlarmTypeText(m, cmd,
                               option->get(cmd == PAVO_CMD_SHOW_LEVEL_ALARM_TYPE ? "AlarmTypeId" : "AlarmTypeInfo"));
    parked->Reply(0);
    return 0;
}

int HandleDirSearch(CMSClientMdl& m, PavoMessage* msg)
{
    DirSearchMsg* record = RecordOf<DirSearchMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLOptionRequest* req = NewOption("CMSDirSearch");
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->set("DirCode", record->dirCode);
    return m.SendRequest(req, msg, m.NewSequence(), true);
}

// Nothing is read from the directory-search answer.
int OnDirSearchAnswer(CMSClientMdl&, CFLMessage*, const char*, int, PavoMessage* parked)
{
    parked->Reply(0);
    return 0;
}

int HandleSetSyncTime(CMSClientMdl& m, PavoMessage* msg)
{
    SetSyncTimeMsg* record = RecordOf<SetSyncTimeMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    m.GroupState().timeSyncEnabled = record->syncEnable != 0;
    msg->Reply(0);
    return 0;
}

} // namespace

void RegisterCmsOptionRequestGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_FIRST_RECORD, &HandleFirstRecord);
    t.AddRequest(PAVO_CMD_SET_SYNC_TIME, &HandleSetSyncTime);
    t.AddRequest(PAVO_CMD_DIR_SEARCH, &HandleDirSearch);
    t.AddRequest(PAVO_CMD_SHOW_LEVEL_ALARM_TYPE, &HandleAlarmTypes);
    t.AddRequest(PAVO_CMD_CUSTOM_ALARM_TYPE, &HandleAlarmTypes);
    t.AddAnswer(OP_cuOption, &OnFirstRecordAnswer, PAVO_CMD_FIRST_RECORD);
    t.AddAnswer(OP_cuOption, &OnAlarmTypesAnswer, PAVO_CMD_SHOW_LEVEL_ALARM_TYPE);
    t.AddAnswer(OP_cuOption, &OnAlarmTypesAnswer, PAVO_CMD_CUSTOM_ALARM_TYPE);
    t.AddAnswer(OP_cuOption, &OnDirSearchAnswer, PAVO_CMD_DIR_SEARCH);
}

} // namespace Pavo
