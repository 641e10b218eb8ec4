#include "components/ANPRMonitor/CANPRMonitorOperation.h"

#include "components/ANPRMonitor/CANPRMonitor.h"

namespace Wyn {

CANPRMonitorOperation::CANPRMonitorOperation() : m_engine(qbx::DRef<CANPRMonitor>::adopt(new CANPRMonitor)) {}

CANPRMonitorOperation::~CANPRMonitorOperation()
{
    if (m_engine)
        m_engine->UnInit();
}

int CANPRMonitorOperation::Init(Pavo::IPavoEntity* entity)
{
    return m_engine ? m_engine->Init(entity) : -1;
}

int CANPRMonitorOperation::GetANPRMonitor(const char* channelId, const char* channelName)
{
    return m_engine ? m_engine->GetANPRMonitor(channelId, channelName) : -1;
}

int CANPRMonitorOperation::CloseANPRMonitor(int sessionId)
{
    return m_engine ? m_engine->CloseANPRMonitor(sessionId) : -1;
}

int CANPRMonitorOperation::UnInit()
{
    return m_engine ? m_engine->UnInit() : -1;
}

int CANPRMonitorOperation::Close()
{
    return m_engine ? m_engine->UnInit() : -1;
}

int CANPRMonitorOperation::AddListener(IANPRMonitorListener* listener, int filter)
{
    return m_engine ? m_engine->AddListener(listener, filter) : -1;
}

int CANPRMonitorOperation::DelListener(IANPRMonitorListener* listener, int)
{
    return m_engine ? m_engine->DelListener(listener) : -1;
}

int CANPRMonitorOperation::AddBayNoticeListener(IBayNoticeListener* listener)
{
    return m_engine ? m_engine->AddBayNoticeListener(listener) : -1;
}

int CANPRMonitorOperation::DelBayNoticeListener(IBayNoticeListener* listener)
{
    return m_engine ? m_engine->DelBayNoticeListener(listener) : -1;
}

int CANPRMonitorOperation::SetFlushState(int state)
{
    return m_engine ? m_engine->SetFlushState(state) : -1;
}

int CANPRMonitorOperation::GetEmapIpAddress(char* address, int* port)
{
    return m_engine ? m_engine->GetEmapIpAddress(address, port) : -1;
}

int CANPRMonitorOperation::Attach(const HubComponents& hub)
{
    Init(hub.entity);
    return 0;
}

void CANPRMonitorOperation::Detach()
{
    Close();
}

} // namespace Wyn
