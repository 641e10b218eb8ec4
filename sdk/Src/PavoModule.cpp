#include "sdk/Src/PavoModule.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/MsgCleanupStrategy.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PavoTime.h"
#include <typeinfo>
#include <vector>

namespace Pavo {

PavoModule::PavoModule(int type, PavoEntityImpl* entity, int value)
    : qbx::DMessageQueue(1, 65536), m_value(value), m_moduleType(type), m_entity(entity)
{
}

PavoModule::~PavoModule()
{
    if (m_cleanupRegistered)
        MsgCleanupStrategy::GetInstance()->Unregister(this);
    m_waitingMsgs.clear();
}

int PavoModule::Start()
{
    int result = qbx::DMessageQueue::Start();
    int64_t window = m_waitWindowMs;
    if (result == 0 && window > 0 && !m_cleanupRegistered.exchange(true))
        MsgCleanupStrategy::GetInstance()->Register(this, uint32_t(window));
    return result;
}

void PavoModule::Stop()
{
    if (m_cleanupRegistered.exchange(false))
        MsgCleanupStrategy::GetInstance()->Unregister(this);
    qbx::DMessageQueue::Stop();
}

size_t PavoModule::QueueSize() const
{
    return qbx::DMessageQueue::QueueSize();
}

int PavoModule::PushWaitingMsg(int key, PavoMessage* msg, int session)
{
    if (!msg)
        return -1;
    qbx::DRef<PavoMessage>& slot = m_waitingMsgs[std::make_pair(session, key)];
    if (slot.get() != msg)
        slot = qbx::DRef<PavoMessage>(msg);
    return 0;
}

int PavoModule::PopWaitingMsg(int key, qbx::DRef<PavoMessage>& out, int session)
{
    auto it = m_waitingMsgs.find(std::make_pair(session, key));
    if (it == m_waitingMsgs.end()) {
        QBX_INFO("sdk", "[PXK] module %d: no request waits under session %d sequence %d, answer dropped", m_moduleType,
                 session, key);
        return -1;
    }
    out = it->second;
    m_waitingMsgs.erase(it);
    return 0;
}

int PavoModule::ExpireWaitingMsgs(int64_t windowMs)
{
    int64_t now = PavoTime::GetTickMs();
    std::vector<qbx::DRef<PavoMessage>> expired;
    for (auto it = m_waitingMsgs.begin(); it != m_waitingMsgs.end();) {
        PavoMessage* msg = it->second.get();
        if (msg->GetCreateTick() + windowMs < now) {
            expired.push_back(it->second);
            it = m_waitingMsgs.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& msg : expired) {
        PavoCBMessage* record = msg->GetInnerMsg();
        QBX_INFO("sdk", "[PXK] module %d: request cmd %d sequence %d expired after %lld ms", m_moduleType,
                 record ? record->nCmd : -1, record ? record->nSequence : -1, (long long)windowMs);
        msg->Reply(PAVO_RET_REQUEST_TIMEOUT);
    }
    return int(expired.size());
}

void PavoModule::OnTimer(int) {}

void PavoModule::OnMessage(qbx::DMessage* base)
{
    if (!base)
        return;
    // Envelopes are the only messages of SDK queues: test the exact type first.
    PavoMessage* msg =
        typeid(*base) == typeid(PavoMessage) ? static_cast<PavoMessage*>(base) : dynamic_cast<PavoMessage*>(base);
    if (!msg)
        return;
    PavoCBMessage* record = msg->GetInnerMsg();
    if (!record)
        return;
    switch (record->nKind) {
    case PAVO_KIND_REQUEST:
        if (record->nCmd == PAVO_CMD_GENERAL_JSON_TRANSPORT) {
            DispatchJsonRequest(msg);
        } else {
            int result = DealWithOneRequest(msg);
            if (result != 0)
                msg->Reply(result);
        }
        break;
    case PAVO_KIND_RESPONSE: DealWithOneResponse(msg); break;
    case PAVO_KIND_NOTIFY:
        if (record->nCmd == PAVO_CMD_CLEANUP) {
            CleanupMsg* cleanup = dynamic_cast<CleanupMsg*>(record);
            if (cleanup)
                ExpireWaitingMsgs(cleanup->nWindowMs);
        } else {
            DealWithOneNotify(msg);
        }
        break;
    default: break;
    }
}

void PavoModule::DispatchJsonRequest(PavoMessage* msg)
{
    GeneralJsonTransportMsg* record = dynamic_cast<GeneralJsonTransportMsg*>(msg->GetInnerMsg());
    if (!record) {
        msg->Reply(PAVO_RET_MSG_INVALID_CMD);
        return;
    }
    // Any failure is answered at once (positive codes too, or the caller would wait for the expiry).
    int result = DealWithSendJson(msg);
    if (result != 0) {
        msg->Reply(result);
        return;
    }
    if (record->transMode != 0)
        return;
    const Json::Value& req = record->requestJson;
    int id = 0;
    if (req.isObject() && req.isMember("id") && req["id"].isInt())
        id = req["id"].asInt();
    if (id >= 1)
        PushWaitingMsg(id, msg);
}

int PavoModule::DealWithJsonPdu(bool isResponse, int sequence, const Json::Value& value, int session)
{
    if (isResponse) {
        qbx::DRef<PavoMessage> parked;
        if (PopWaitingMsg(sequence, parked, session) != 0)
            return -1;
        PavoCBMessage* inner = parked->GetInnerMsg();
        if (GeneralJsonTransportMsg* record = dynamic_cast<GeneralJsonTransportMsg*>(inner))
            record->responseJson = value;
        else if (JsonAnswerFields* answer = dynamic_cast<JsonAnswerFields*>(inner))
            answer->responseJson = value;
        parked->Reply(0);
        return 0;
    }
    MsgCallbackModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    if (!callback)
        return 0;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_GENERAL_JSON_TRANSPORT);
    GeneralJsonTransportMsg* record = note ? dynamic_cast<GeneralJsonTransportMsg*>(note->GetInnerMsg()) : nullptr;
    if (!record)
        return 0;
    record->responseJson = value;
    record->nKind = PAVO_KIND_NOTIFY;
    if (callback->Filter(record))
        callback->PushMsg(note.get());
    return 0;
}

int PavoModule::DealWithOneRequest(PavoMessage*)
{
    return 0;
}
int PavoModule::DealWithOneResponse(PavoMessage*)
{
    return 0;
}
int PavoModule::DealWithOneNotify(PavoMessage*)
{
    return 0;
}
int PavoModule::DealWithSendJson(PavoMessage*)
{
    return -1;
}

} // namespace Pavo
