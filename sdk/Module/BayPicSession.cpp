#include "sdk/Module/BayPicSession.h"

#include <mutex>

namespace Pavo {

int BayPicSession::onRTPDisconnect(int)
{
    IMediaSessListener* listener = nullptr;
    {
        std::lock_guard<qbx::DMutex> g(m_mutex);
        if (m_pauseState == PAUSE_CLOSED)
            return 0;
        listener = m_listener;
    }
    if (listener)
        listener->OnMediaSessEvent(MEDIA_EVENT_RTP_LOST, this);
    return 0;
}

void BayPicSession::Close()
{
    SetPauseState(PAUSE_CLOSED);
    if (m_unit)
        m_unit->Stop();
}

} // namespace Pavo
