// Texts for the central server: the short message of the alarm-business
// module (the whole body of "AppAlarm") and the operator's operation log.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CFLAppAlarm.h"
#include "protocol/messages/CFLCUOptNotify.h"
#include "sdk/Src/PavoRecordsBusiness.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>
#include <new>
#include <string>

namespace Pavo {

namespace {

int HandleShortMessage(CMSClientMdl& m, PavoMessage* msg)
{
    SmSSendMessageMsg* record = RecordOf<SmSSendMessageMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLAppAlarmRequest* req = new (std::nothrow) CFLAppAlarmRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    // The text ends at its first zero byte, never past the record's buffer.
    int length = int(strnlen(record->message, sizeof record->message));
    return m.SendRequest(req, msg, m.NewSequence(), false, record->message, length);
}

int HandleOperationLog(CMSClientMdl& m, PavoMessage* msg)
{
    SaveOptLogMsg* record = RecordOf<SaveOptLogMsg>(msg);
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUOptNotifyRequest* req = new (std::nothrow) CFLCUOptNotifyRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->userId = std::to_string(m.GetUserId());
    req->time = std::to_string(record->optTime);
    req->type = std::to_string(record->optType);
    req->channelid.assign(record->channelId, strnlen(record->channelId, sizeof record->channelId));
    req->ip = m.GetLocalAddr();
    req->msg1.assign(record->optMsg, strnlen(record->optMsg, sizeof record->optMsg));
    // A '&' (as in a device name) would end the free text at the reader: the
    // full-width ampersand reads the same.
    for (size_t at = req->msg1.find('&'); at != std::string::npos; at = req->msg1.find('&', at))
        req->msg1.replace(at, 1, "\xEF\xBC\x86");
    return m.SendRequest(req, msg, m.NewSequence());
}

} // namespace

void RegisterCmsShortMessageGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_SAVE_OPT_LOG, &HandleOperationLog);
    t.AddRequest(PAVO_CMD_SMS_SEND_MESSAGE, &HandleShortMessage);
}

} // namespace Pavo
