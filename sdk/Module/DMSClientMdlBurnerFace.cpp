// Disc burner, encode plan, face and intelligent-video alarm queries of the
// device management server client, their answers, and the burn status the
// devices report on their own.
#include <new>
#include <string>

#include "protocol/CFLMessage.h"
#include "protocol/messages/CFLCUDetectFace.h"
#include "protocol/messages/CFLCUDoFindFace.h"
#include "protocol/messages/CFLCUDoFindIvsfAlarm.h"
#include "protocol/messages/CFLCUFaceData.h"
#include "protocol/messages/CFLCUGetDevBurnerCDState.h"
#include "protocol/messages/CFLCUGetDevBurnerInfo.h"
#include "protocol/messages/CFLCUGetEncodePlan.h"
#include "protocol/messages/CFLCUSetBurnRecordStatus.h"
#include "protocol/messages/CFLCUStartFindIvsfAlarm.h"
#include "protocol/messages/CFLCUStopFindFace.h"
#include "protocol/messages/CFLCUStopFindIvsfAlarm.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

namespace {

template <size_t N>
void CopyText(char (&dst)[N], const char* src)
{
    qbx::DStr::strcpy_x(dst, N, src ? src : "");
}

// The body of a separate-body answer: the large body, or the message's own.
const char* BodyOf(CFLMessage* message, const char* body, int& length)
{
    return body ? body : message->http().body(length);
}

// A data answer's block into the record, zero-terminated; extra counts the
// terminator into the stored length. False when the body cannot be read.
bool TakeData(CuDataAnswer* answer, CFLMessage* message, const char* body, int length, PavoBlock& out, int extra)
{
    body = answer ? BodyOf(message, body, length) : nullptr;
    if (!body || answer->parseBody(body, length) < 0) {
        QBX_ERROR("sdk", "[PXK] DMSClientMdl: data answer %u could not be read", message->sequence());
        return false;
    }
    const std::string& data = answer->data();
    out.Set(data.c_str(), int32_t(data.size()) + extra);
    return true;
}

} // namespace

int DMSClientMdl::SendWithData(DMSClientSession* session, CFLMessageRequest* req, const char* body, int length,
                               PavoMessage* msg)
{
    const int sequence = m_entity ? m_entity->GetSequence() : 1;
    req->setSequence(uint32_t(sequence));
    const int ret = session->SendPduWithData(req, body, length);
    if (ret == 0)
        PushWaitingMsg(sequence, msg);
    return ret;
}

int DMSClientMdl::SendBurner(DMSClientSession* session, PavoMessage* msg)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    CFLMessageRequest* out = nullptr;
    if (GetDevBurnerInfoMsg* info = dynamic_cast<GetDevBurnerInfoMsg*>(record)) {
        CFLCUGetDevBurnerInfoRequest* req = new (std::nothrow) CFLCUGetDevBurnerInfoRequest();
        if (req)
            CopyText(req->_deviceId, info->deviceId);
        out = req;
    } else if (GetDevBurnerCDStateMsg* state = dynamic_cast<GetDevBurnerCDStateMsg*>(record)) {
        CFLCUGetDevBurnerCDStateRequest* req = new (std::nothrow) CFLCUGetDevBurnerCDStateRequest();
        if (req) {
            CopyText(req->_deviceId, state->deviceId);
            req->_burnerId = uint32_t(state->burnerId);
        }
        out = req;
    } else if (GetEncodePlanMsg* plan = dynamic_cast<GetEncodePlanMsg*>(record)) {
        CFLCUGetEncodePlanRequest* req = new (std::nothrow) CFLCUGetEncodePlanRequest();
        if (req) {
            CopyText(req->_devId, plan->deviceId);
            req->_channel = uint32_t(plan->plan.channel);
            req->_expectTime = uint32_t(plan->plan.expectedTime);
            req->_capacity = uint32_t(plan->plan.capacity);
        }
        out = req;
    } else {
        return PAVO_RET_MSG_INVALID_CMD;
    }
    return out ? Send(session, out, msg) : PAVO_RET_SENDDATA_EMPTY;
}

int DMSClientMdl::SendFace(DMSClientSession* session, PavoMessage* msg)
{
    PavoCBMessage* record = msg->GetInnerMsg();
    FaceBaseMsg* face = dynamic_cast<FaceBaseMsg*>(record);
    if (!face)
        return PAVO_RET_MSG_INVALID_CMD;
    const char* device = face->szDeviceId;
    if (ExtractFacePicMsg* pic = dynamic_cast<ExtractFacePicMsg*>(record)) {
        CFLCUDetectFaceRequest* req = new (std::nothrow) CFLCUDetectFaceRequest();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        CopyText(req->_devId, device);
        req->_picWidth = uint32_t(pic->nPicWidth);
        req->_picHeight = uint32_t(pic->nPicHeight);
        // The record's length counts the zero byte its copy added; the picture ends before it.
        const int32_t bytes = pic->pic.Length() > 0 ? pic->pic.Length() - 1 : 0;
        req->setPicData(pic->pic.Data(), uint32_t(bytes));
        if (req->buildBody() != 0) {
            req->release();
            return PAVO_RET_SERIALIZE_PDU_FAILED;
        }
        const std::string& body = req->builtBody();
        return SendWithData(session, req, body.data(), int(body.size()), msg);
    }
    // The query and library requests ending in a counted data block.
    auto withData = [&](auto* req, const PavoBlock& data) {
        if (!req)
            return int(PAVO_RET_SENDDATA_EMPTY);
        CopyText(req->_devId, device);
        req->setData(data.Data(), uint32_t(data.Length()));
        if (req->buildBody() != 0) {
            req->release();
            return int(PAVO_RET_SERIALIZE_PDU_FAILED);
        }
        return SendWithData(session, req, req->getBody(), int(req->getBodyLength()), msg);
    };
    if (OperateFaceLibMsg* lib = dynamic_cast<OperateFaceLibMsg*>(record)) {
        CFLCUFaceCongnitionRegRequest* req = new (std::nothrow) CFLCUFaceCongnitionRegRequest();
        if (req)
            req->type = uint32_t(lib->nOperType == 3 ? 1 : lib->nOperType);
        return withData(req, lib->data);
    }
    if (QueryFaceCountMsg* count = dynamic_cast<QueryFaceCountMsg*>(record))
        return withData(new (std::nothrow) CFLCUStartFindFaceRequest(), count->condition);
    if (GetIvsfAlarmPicMsg* alarmPic = dynamic_cast<GetIvsfAlarmPicMsg*>(record))
        return withData(new (std::nothrow) CFLCUGetIvsfAlarmPicRequest(), alarmPic->condition);
    // The paging and stopping requests.
    auto page = [&](auto* req, int32_t sequence, int32_t begin, int32_t need) {
        if (!req)
            return int(PAVO_RET_SENDDATA_EMPTY);
        CopyText(req->_devId, device);
        req->_querySequence = uint32_t(sequence);
        req->_beginNum = uint32_t(begin);
        req->_needCount = uint32_t(need);
        return Send(session, req, msg);
    };
    auto stop = [&](auto* req, int32_t sequence) {
        if (!req)
            return int(PAVO_RET_SENDDATA_EMPTY);
        CopyText(req->_devId, device);
        req->_querySequence = uint32_t(sequence);
        return Send(session, req, msg);
    };
    if (QueryFaceDataMsg* q = dynamic_cast<QueryFaceDataMsg*>(record))
        return page(new (std::nothrow) CFLCUDoFindFaceRequest(), q->nQuerySequence, q->nBeginNum, q->nNeedCount);
    if (QueryIvsfAlarmDataMsg* q = dynamic_cast<QueryIvsfAlarmDataMsg*>(record))
        return page(new (std::nothrow) CFLCUDoFindIvsfAlarmRequest(), q->nQuerySequence, q->nBeginNum, q->nNeedCount);
    if (StopFaceQueryMsg* s = dynamic_cast<StopFaceQueryMsg*>(record))
        return stop(new (std::nothrow) CFLCUStopFindFaceRequest(), s->nQuerySequence);
    if (StopIvsfAlarmQueryMsg* s = dynamic_cast<StopIvsfAlarmQueryMsg*>(record))
        return stop(new (std::nothrow) CFLCUStopFindIvsfAlarmRequest(), s->nQuerySequence);
    if (QueryIvsfAlarmCountMsg* q = dynamic_cast<QueryIvsfAlarmCountMsg*>(record)) {
        CFLCUStartFindIvsfAlarmRequest* req = new (std::nothrow) CFLCUStartFindIvsfAlarmRequest();
        if (!req)
            return PAVO_RET_SENDDATA_EMPTY;
        CopyText(req->_devId, device);
        CopyText(req->_address, q->szAddress);
        req->_startTime = q->nStartTime;
        req->_endTime = q->nEndTime;
        req->_alarmType = uint32_t(q->nAlarmType);
        return Send(session, req, msg);
    }
    return PAVO_RET_MSG_INVALID_CMD;
}

bool DMSClientMdl::OnBurnerFaceAnswer(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked)
{
    PavoCBMessage* record = parked->GetInnerMsg();
    switch (message->operation()) {
    case OP_CU_GetDevBurnerInfo: {
        const auto* a = dynamic_cast<const CFLCUGetDevBurnerInfoResponse*>(message);
        GetDevBurnerInfoMsg* r = dynamic_cast<GetDevBurnerInfoMsg*>(record);
        if (a && r) {
            r->burners.clear();
            for (const auto& e : a->entries) {
                BurnerEntry out;
                out.burnerId = e.burnerId;
                CopyText(out.burnerName, e.burnerName);
                CopyText(out.deviceId, r->deviceId);
                r->burners.push_back(out);
            }
        }
        parked->Reply(a ? 0 : PAVO_RET_DECODE_PDU_FAILED);
        return true;
    }
    case OP_CU_GetDevBurnerCDState: {
        const auto* a = dynamic_cast<const CFLCUGetDevBurnerCDStateResponse*>(message);
        GetDevBurnerCDStateMsg* r = dynamic_cast<GetDevBurnerCDStateMsg*>(record);
        if (a && r) {
            r->answerBurnerId = a->_burnerId;
            r->burnerState = a->_burnerState;
            r->romType = a->_romType;
            r->operationType = a->_operationType;
            r->processState = a->_processState;
            r->startTime = a->_startTime;
            r->elapsedTime = a->_elapsedTime;
            r->totalSpace = a->_totalSpace;
            r->remainingSpace = a->_remainSpace;
            r->burned = a->_burned;
            r->answerChannelMask = a->_channelMask;
            r->answerEmMode = a->_emMode;
            r->answerEmPack = a->_emPack;
        }
        parked->Reply(a ? 0 : PAVO_RET_DECODE_PDU_FAILED);
        return true;
    }
    case OP_CU_GetEncodePlan: {
        const auto* a = dynamic_cast<const CFLCUGetEncodePlanResponse*>(message);
        GetEncodePlanMsg* r = dynamic_cast<GetEncodePlanMsg*>(record);
        if (a && r) {
            r->commonEncodeType = a->_encodeType.c_str();
            r->answerBitRate = a->_bitRate;
            r->supportedEncodeTypes.clear();
            for (const std::string& t : a->encodeTypes)
                r->supportedEncodeTypes.push_back(qbx::DStr(t.c_str()));
        }
        parked->Reply(a ? 0 : PAVO_RET_DECODE_PDU_FAILED);
        return true;
    }
    case OP_CU_StartFindFace:
    case OP_CU_StartFindIvsfAlarm: {
        int32_t sequence = 0, total = 0;
        if (const auto* a = dynamic_cast<const CFLCUStartFindFaceReponese*>(message)) {
            sequence = a->_querySequence;
            total = a->_totalCount;
        } else if (const auto* b = dynamic_cast<const CFLCUStartFindIvsfAlarmResponse*>(message)) {
            sequence = b->_querySequence;
            total = b->_totalCount;
        }
        if (QueryFaceCountMsg* r = dynamic_cast<QueryFaceCountMsg*>(record)) {
            r->nQuerySequence = sequence;
            r->nTotalCount = total;
        } else if (QueryIvsfAlarmCountMsg* q = dynamic_cast<QueryIvsfAlarmCountMsg*>(record)) {
            q->nQuerySequence = sequence;
            q->nTotalCount = total;
        }
        parked->Reply(0);
        return true;
    }
    case OP_CU_DoFindFace:
    case OP_CU_DetectFace: {
        // The data with its terminator counted.
        PavoBlock* out = nullptr;
        if (QueryFaceDataMsg* r = dynamic_cast<QueryFaceDataMsg*>(record))
            out = &r->result;
        else if (ExtractFacePicMsg* e = dynamic_cast<ExtractFacePicMsg*>(record))
            out = &e->result;
        PavoBlock none;
        const bool read =
            TakeData(dynamic_cast<CuDataAnswer*>(message), message, body, bodyLength, out ? *out : none, 1);
        parked->Reply(read ? 0 : PAVO_RET_DECODE_PDU_FAILED);
        return true;
    }
    case OP_CU_DoFindIvsfAlarm:
    case OP_CU_GetIvsfAlarmPic: {
        PavoBlock* out = nullptr;
        if (QueryIvsfAlarmDataMsg* r = dynamic_cast<QueryIvsfAlarmDataMsg*>(record))
            out = &r->result;
        else if (GetIvsfAlarmPicMsg* p = dynamic_cast<GetIvsfAlarmPicMsg*>(record))
            out = &p->result;
        PavoBlock none;
        const bool read =
            TakeData(dynamic_cast<CuDataAnswer*>(message), message, body, bodyLength, out ? *out : none, 0);
        parked->Reply(read ? 0 : PAVO_RET_DECODE_PDU_FAILED);
        return true;
    }
    default: return false;
    }
}

void DMSClientMdl::OnBurnStatus(CFLMessage* message)
{
    const auto* report = dynamic_cast<const CFLCUSetBurnRecordStatusRequest*>(message);
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_GET_BURN_STATUS_NOTIFY);
    GetBurnStatusNotifyMsg* r = RecordOf<GetBurnStatusNotifyMsg>(note.get());
    if (!report || !r)
        return;
    CopyText(r->burnDeviceId, report->deviceId);
    CopyText(r->burnerName, report->burnerName);
    CopyText(r->status, report->status);
    r->totalSpace = report->totalSpace;
    r->remainingSpace = report->remainSpace;
    r->reserved = report->reserved;
    r->nSequence = m_entity ? m_entity->GetSequence() : 0;
    if (m_entity && m_entity->GetCallbackModule())
        note->SendTo(nullptr, m_entity->GetCallbackModule(), true);
}

} // namespace Pavo
