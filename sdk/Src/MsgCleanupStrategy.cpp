#include "sdk/Src/MsgCleanupStrategy.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoModule.h"
#include "sdk/Src/PavoRecords.h"

namespace Pavo {

void MsgCleanupHandle::OnTimer(int)
{
    m_strategy->RunRound();
}

MsgCleanupStrategy* MsgCleanupStrategy::GetInstance()
{
    static MsgCleanupStrategy instance;
    return &instance;
}

MsgCleanupStrategy::MsgCleanupStrategy() : m_handle(qbx::DRef<MsgCleanupHandle>::adopt(new MsgCleanupHandle(this)))
{
    Start();
    m_timerId = CreateTimer(m_handle.get());
    if (m_timerId >= 0)
        StartTimer(m_timerId, kTickMs);
    else
        QBX_ERROR("sdk", "[PXK] clean-up timer not created");
}

MsgCleanupStrategy::~MsgCleanupStrategy()
{
    if (m_timerId >= 0)
        DestroyTimer(m_timerId);
    Stop();
}

int MsgCleanupStrategy::Register(PavoModule* module, uint32_t windowMs)
{
    if (!module)
        return 0;
    qbx::DMutexGuard guard(m_mutex);
    m_registrations.emplace(module, windowMs);
    return 0;
}

int MsgCleanupStrategy::Unregister(PavoModule* module)
{
    qbx::DMutexGuard guard(m_mutex);
    m_registrations.erase(module);
    return 0;
}

bool MsgCleanupStrategy::IsRegistered(PavoModule* module) const
{
    qbx::DMutexGuard guard(m_mutex);
    return m_registrations.count(module) != 0;
}

void MsgCleanupStrategy::RunRound()
{
    qbx::DMutexGuard guard(m_mutex);
    for (auto& reg : m_registrations) {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_CLEANUP);
        CleanupMsg* record = msg ? static_cast<CleanupMsg*>(msg->GetInnerMsg()) : nullptr;
        if (!record)
            return;
        record->nWindowMs = int64_t(reg.second);
        record->nSequence = 0;
        record->nKind = PAVO_KIND_NOTIFY;
        if (reg.first->Filter(record))
            reg.first->PushMsg(msg.get());
    }
}

} // namespace Pavo
