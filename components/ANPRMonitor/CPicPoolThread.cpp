#include "components/ANPRMonitor/CPicPoolThread.h"

#include "components/ANPRMonitor/CCarPicInfo.h"
#include "components/ANPRMonitor/IANPRMonitorListener.h"

namespace Wyn {

CPushPicDataMsg::~CPushPicDataMsg()
{
    if (m_record)
        m_record->Release();
}

CPicPoolThread::CPicPoolThread() : qbx::DMessageQueue(1, 1024, 0)
{
    SetThreadName("anpr-pool");
    Start();
}

CPicPoolThread::~CPicPoolThread()
{
    Stop();
}

void CPicPoolThread::AddListener(IANPRMonitorListener* listener, int filter)
{
    qbx::DMutexGuard g(m_lock);
    m_listeners.emplace(listener, filter);
}

void CPicPoolThread::DelListener(IANPRMonitorListener* listener)
{
    qbx::DMutexGuard g(m_lock);
    m_listeners.erase(listener);
}

void CPicPoolThread::OnMessage(qbx::DMessage* msg)
{
    CPushPicDataMsg* push = dynamic_cast<CPushPicDataMsg*>(msg);
    if (!push || !push->m_record)
        return;
    if (m_counter >= kNumbers)
        m_counter = 0;
    push->m_record->SetPicNo(m_counter);
    ++m_counter;
    CCarPicInfo* record = push->m_record;
    push->m_record = nullptr;
    int kept = 0;
    {
        qbx::DMutexGuard g(m_lock);
        for (auto& l : m_listeners)
            if (l.second == -1 && l.first->OnPushANPRData(push->m_sessionId, push->m_channelId.c_str(), record))
                kept = 1;
    }
    if (!kept)
        record->Release();
}

} // namespace Wyn
