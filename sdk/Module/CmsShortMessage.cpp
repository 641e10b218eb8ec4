// The short message of the alarm-business module: its text goes to the
// central server as the whole body of "AppAlarm".
#include "sdk/Module/CMSClientMdl.h"
#include "protocol/messages/CFLAppAlarm.h"
#include "sdk/Src/PavoRecordsBusiness.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>
#include <new>

namespace Pavo {

namespace {

int HandleShortMessage(CMSClientMdl& m, PavoMessage* msg)
{
    SmSSendMessageMsg* record = msg ? dynamic_cast<SmSSendMessageMsg*>(msg->GetInnerMsg()) : nullptr;
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLAppAlarmRequest* req = new (std::nothrow) CFLAppAlarmRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    // The text ends at its first zero byte, never past the record's buffer.
    int length = int(strnlen(record->message, sizeof record->message));
    return m.SendRequest(req, msg, m.NewSequence(), false, record->message, length);
}

} // namespace

void RegisterCmsShortMessageGroup(CmsHandlerTable& t)
{
    t.AddRequest(1614, &HandleShortMessage);
}

} // namespace Pavo
