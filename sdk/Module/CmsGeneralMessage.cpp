// The general message exchange of the central server client
// ("CU_GeneralMessage"): the interrogation feature's request, and the
// answer shared with the sleep periods, read by the parked command.
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/CmsSleepPeriods.h"
#include "protocol/messages/CFLCUGeneralMessage.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsPrison.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRet.h"
#include <cstdlib>
#include <new>
#include <string>

namespace Pavo {

namespace {

int HandleGeneralMessage(CMSClientMdl& m, PavoMessage* msg)
{
    GeneralMessageMsg* r = RecordOf<GeneralMessageMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_INVALID_CMD;
    CFLCUGeneralMessageRequest* req = new (std::nothrow) CFLCUGeneralMessageRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->_iParam1 = uint32_t(r->param1);
    req->_iParam2 = uint32_t(r->param2);
    qbx::DStr::strcpy_x(req->_strMsg1, sizeof req->_strMsg1, r->message1);
    qbx::DStr::strcpy_x(req->_strMsg2, sizeof req->_strMsg2, r->message2);
    return m.SendRequest(req, msg, m.NewSequence());
}

int OnGeneralMessageAnswer(CMSClientMdl&, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    CFLCUGeneralMessageResponse* a = dynamic_cast<CFLCUGeneralMessageResponse*>(answer);
    PavoCBMessage* record = parked->GetInnerMsg();
    if (a && record && record->nCmd == PAVO_CMD_SLEEP) {
        if (SleepMsg* s = RecordOf<SleepMsg>(parked)) {
            s->ansParam1 = int32_t(a->_iParam1);
            s->ansParam2 = int32_t(a->_iParam2);
            s->ansValue = int32_t(atoi(a->_strMsg1));
            s->ansList = CmsReadSleepPeriods(a->_strMsg2);
        }
    } else if (a) {
        if (GeneralMessageMsg* g = RecordOf<GeneralMessageMsg>(parked)) {
            qbx::DStr::strcpy_x(g->answer.message1, sizeof g->answer.message1, a->_strMsg1);
            qbx::DStr::strcpy_x(g->answer.message2, sizeof g->answer.message2, a->_strMsg2);
            g->answer.param1 = int32_t(a->_iParam1);
            g->answer.param2 = int32_t(a->_iParam2);
        }
    }
    parked->Reply(0);
    return 0;
}

// The answer of a saved sleep period is released without a reply.
int OnSleepSaved(CMSClientMdl&, CFLMessage*, const char*, int, PavoMessage*)
{
    return 0;
}

} // namespace

void RegisterCmsGeneralMessageGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_GENERAL_MESSAGE, &HandleGeneralMessage);
    t.AddAnswer(OP_CU_GeneralMessage, &OnGeneralMessageAnswer);
    t.AddAnswer(OP_CU_GeneralMessage, &OnSleepSaved, PAVO_CMD_SAVE_SLEEP);
}

} // namespace Pavo
