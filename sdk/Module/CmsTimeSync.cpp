// Clock exchange with the central server ("syncTime"): the client's own
// exchange of command 61 (steps 1 and 3 sent, 2 and 4 answered), and the
// server's exchange, whose steps 1 and 3 the client answers and after which
// it sets the local clock to the server's.
#include "sdk/Module/CMSClientMdl.h"
#include "protocol/messages/CFLSyncTime.h"
#include "qbx/DPrintLog.h"
#include "qbx/DTime.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PavoTime.h"
#include <new>

namespace Pavo {

namespace {

int64_t NowSeconds()
{
    return qbx::DTime::GetTime() / 1000;
}

int SendStep(CMSClientMdl& m, PavoMessage* msg, uint32_t step)
{
    CFLSyncTimeRequest* req = new (std::nothrow) CFLSyncTimeRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    req->level = 0;
    req->step = step;
    req->time = uint32_t(NowSeconds());
    return m.SendRequest(req, msg, m.NewSequence(), true);
}

int HandleSyncToCms(CMSClientMdl& m, PavoMessage* msg)
{
    if (!dynamic_cast<SyncTimeToCmsMsg*>(msg->GetInnerMsg()))
        return PAVO_RET_MSG_INVALID_CMD;
    return SendStep(m, msg, 1);
}

// Step 2 asks for step 3; step 4 ends the exchange; an answer without either
// ends it with 51, so that the caller is not left waiting.
int OnSyncAnswer(CMSClientMdl& m, CFLMessage* answer, const char*, int, PavoMessage* parked)
{
    CFLSyncTimeResponse* sync = dynamic_cast<CFLSyncTimeResponse*>(answer);
    if (sync && sync->step == 2) {
        int ret = SendStep(m, parked, 3);
        if (ret != 0)
            parked->Reply(ret);
    } else if (sync && sync->step == 4) {
        parked->Reply(0);
    } else {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
    }
    return 0;
}

int OnServerSync(CMSClientMdl& m, CFLMessage* request, const char*, int)
{
    CFLSyncTimeRequest* sync = dynamic_cast<CFLSyncTimeRequest*>(request);
    if (!sync)
        return 0;
    CmsGroupState& state = m.GroupState();
    uint32_t step = sync->step + 1;
    if (!state.timeSyncEnabled) {
        step = 4;
    } else if (sync->step == 1) {
        state.firstServerTime = int64_t(sync->time);
        state.firstLocalTime = NowSeconds();
    } else if (sync->step == 3 && state.firstLocalTime == 0) {
        // Without the first step of this exchange there is nothing to measure against.
        QBX_INFO("sdk", "[PXK] CMSClientMdl: clock step 3 without step 1, clock left alone");
    } else if (sync->step == 3) {
        state.secondServerTime = int64_t(sync->time);
        state.secondLocalTime = NowSeconds();
        int64_t t1 = state.firstServerTime, l1 = state.firstLocalTime;
        state.firstServerTime = 0;
        state.firstLocalTime = 0;
        int64_t t3 = state.secondServerTime, l3 = state.secondLocalTime;
        int64_t d = (t3 - t1 + l3 - l1) / 4 + (t3 + t1 - l1 - l3) / 2;
        int set = SyncLocalTime(d);
        QBX_INFO("sdk", "[PXK] CMSClientMdl: clock offset to the central server %lld s, %s", (long long)d,
                 set == 1   ? "clock set"
                 : set == 0 ? "clock refused"
                            : "outside 1970..2035, not set");
    }
    CFLMessageResponse* answer = CFLMessageRequest::createResponse(sync, 200, "OK");
    CFLSyncTimeResponse* reply = dynamic_cast<CFLSyncTimeResponse*>(answer);
    if (!reply) {
        if (answer)
            answer->release();
        return 0;
    }
    reply->step = step;
    m.SendPdu(reply);
    return 0;
}

} // namespace

void RegisterCmsTimeSyncGroup(CmsHandlerTable& t)
{
    t.AddRequest(PAVO_CMD_SYNC_TIME_TO_CMS, &HandleSyncToCms);
    t.AddAnswer(OP_syncTime, &OnSyncAnswer);
    t.AddNotify(OP_syncTime, &OnServerSync);
}

} // namespace Pavo
