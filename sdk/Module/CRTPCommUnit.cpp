#include "sdk/Module/CRTPCommUnit.h"

#include <cstring>
#include <string>

#include "qbx/DPrintLog.h"
#include "transport/AX_API/AX_Time.h"
#include "transport/RTP/CRTPSessStdTcp.h"

namespace Pavo {

namespace {
const uint8_t kTunnel[] = {'t', 'u', 'n', 'n', 'e', 'l'};
}

CRTPCommUnit::CRTPCommUnit(int unitId, IRTPCommListener* owner) : m_unitId(unitId), m_owner(owner) {}

CRTPCommUnit::~CRTPCommUnit()
{
    Stop();
    DestroySession();
    delete m_multicast;
    m_multicast = nullptr;
}

void CRTPCommUnit::DestroySession()
{
    delete m_session;
    m_session = nullptr;
}

int CRTPCommUnit::CreateRtpSession(int transportKind)
{
    DestroySession();
    if (transportKind == RTP_TRANSPORT_INTERLEAVED)
        m_session = new CRTPSessStdTcp(m_unitId, 2);
    else
        m_session = new CRTPSession(m_unitId, 2, transportKind);
    m_session->SetRTPListener(this);
    m_session->SetRTCPListener(this);
    m_session->SetTimeout(0);
    m_session->SetReceiveBufferSize(kSocketBuffer);
    m_session->SetSendBufferSize(kSocketBuffer);
    m_transportKind = transportKind;
    return 0;
}

int CRTPCommUnit::CreateCallRtpSession()
{
    DestroySession();
    m_session = new CRTPSession(m_unitId, 1, RTP_TRANSPORT_UDP);
    m_session->SetRTPListener(this);
    m_session->SetRTCPListener(this);
    m_session->SetTimeout(0);
    m_session->SetReceiveBufferSize(kSocketBuffer);
    m_session->SetSendBufferSize(kSocketBuffer);
    m_transportKind = RTP_TRANSPORT_UDP;
    return 0;
}

int CRTPCommUnit::CreateMulticastSession()
{
    delete m_multicast;
    m_isMulticast = true;
    m_multicast = new MulticastSession(m_unitId);
    m_multicast->SetListener(this);
    m_multicast->SetNoTimeout();
    m_multicast->SetBufferSizes(kMulticastBuffer, kMulticastBuffer);
    return 0;
}

int CRTPCommUnit::ConnectMedia(const char* serverAddress, int rtpPort, int rtcpPort)
{
    if (!m_session || !serverAddress)
        return -1;
    int r = -1;
    if (m_transportKind == RTP_TRANSPORT_TCP) {
        if (rtpPort > 0) {
            m_session->SetTimeout(5);
            r = m_session->Connect(serverAddress, rtpPort);
            m_session->SetTimeout(0);
        }
    } else {
        // An IPv6 literal comes in square brackets.
        std::string address = serverAddress;
        size_t open = address.find('[');
        size_t close = open == std::string::npos ? std::string::npos : address.find(']', open + 1);
        if (close != std::string::npos)
            address = address.substr(open + 1, close - open - 1);
        if (rtcpPort > 0) {
            r = m_session->ConnectRTCP(address.c_str(), rtcpPort);
            if (r >= 0) {
                r = rtpPort > 0 ? m_session->ConnectRTP(address.c_str(), rtpPort) : -1;
                if (r >= 0) {
                    // The first datagram opens the path towards the server's RTP port.
                    CRTPPacket* p = RTPPacketPool::Instance()->Get();
                    p->addRef();
                    p->GetHeader()[1] = 0x80;
                    p->SetPayload(kTunnel, sizeof kTunnel);
                    m_session->SendPacket(p);
                    p->release();
                }
            }
        }
    }
    if (r < 0) {
        m_session->CloseClients();
        return r;
    }
    m_connected = true;
    return r;
}

int CRTPCommUnit::SendRecord(const unsigned char* record)
{
    if (!m_session || !record || record[0] == 0)
        return -1;
    CRTPPacket* p = RTPPacketPool::Instance()->Get();
    p->addRef();
    p->GetHeader()[1] = 0x80;
    p->SetPayload(record, 16);
    int r = m_session->SendPacket(p);
    p->release();
    return r;
}

int CRTPCommUnit::RunOnce()
{
    if (!m_session || !m_connected || m_session->Process() == 1)
        AX_Sleep(10);
    return 0;
}

int CRTPCommUnit::onRTPPacket(int, int, CRTPPacket* packet)
{
    if (!packet)
        return -1;
    int length = 0;
    const unsigned char* data = packet->GetPayload(&length);
    return m_owner ? m_owner->onRTPData(m_unitId, data, length, packet) : 0;
}

int CRTPCommUnit::onDisconnect(int, int)
{
    m_connected = false;
    return m_owner ? m_owner->onRTPDisconnect(m_unitId) : 0;
}

int CRTPCommUnit::onMulticastData(int, const unsigned char* data, int length)
{
    return m_owner ? m_owner->onMulticastData(m_unitId, data, length) : 0;
}

} // namespace Pavo
