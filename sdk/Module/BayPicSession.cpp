#include "sdk/Module/BayPicSession.h"

#include <mutex>

#include "transport/RTP/CRTPPacket.h"
#include "transport/RTP/CRTPServerBase.h"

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

int BayPicSession::PayloadKind(int payloadType, bool marker)
{
    if (payloadType == 13)
        return 0;
    if (payloadType == 26)
        return marker ? 2 : 1;
    return -1;
}

int BayPicSession::onRTPData(int, const unsigned char* data, int length, CRTPPacket* packet)
{
    if (!packet)
        return 0;
    int kind = PayloadKind(packet->GetPayloadType(), packet->GetMarker());
    std::lock_guard<qbx::DMutex> g(m_mutex);
    if (kind < 0 || m_pauseState == PAUSE_CLOSED)
        return 0;
    NoteFirstDataLocked(data, length);
    if (m_callback)
        m_callback(m_sessionId, m_kind, m_cameraId.c_str(), kind, data, length, m_user);
    return 0;
}

int BayPicSession::Serve(CRTPServerBase* server)
{
    if (!server || !m_unit || !m_unit->RtpSession() || m_unit->RegistrationIndex() != -1)
        return -1;
    if (m_unit->TransportKind() != (server->IsTcp() ? RTP_TRANSPORT_TCP : RTP_TRANSPORT_UDP))
        return -1;
    int index = server->AddSession(m_unit->RtpSession());
    m_unit->SetRegistrationIndex(index);
    return index;
}

void BayPicSession::Close(CRTPServerBase* server)
{
    SetPauseState(PAUSE_CLOSED);
    if (!m_unit)
        return;
    const int index = m_unit->RegistrationIndex();
    if (server && index != -1)
        server->RemoveSession(index);
    m_unit->SetRegistrationIndex(-1);
}

} // namespace Pavo
