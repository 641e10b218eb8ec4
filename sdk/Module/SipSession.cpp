#include "sdk/Module/SipSession.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include <random>

namespace Pavo {

SipSession::SipSession() : ServerSession(7)
{
    m_pSip.reset(new ISip(this, this));
    // Drawn from a source of this process's own: consoles started in the same
    // second do not try the same ports. A taken port is tried again with another
    // number a few times.
    std::mt19937 draw{std::random_device{}()};
    std::uniform_int_distribution<int> ports(4000, 4000 + 32767);
    for (int attempt = 0; attempt < 8; ++attempt) {
        m_nListenPort = ports(draw);
        if (m_pSip->Listen(m_nListenPort) == 0)
            break;
    }
    QBX_INFO("sdk", "[PXK] SipSession::SipSession SCSClientMdl Listen port:%d", m_nListenPort);
    // Nobody is answered before the call server is known.
    m_pSip->SetTrustedPeer("", 0);
    m_pSip->SetThreadName("sip");
    m_pSip->Start();
}

SipSession::~SipSession()
{
    if (m_pSip)
        m_pSip->Quit();
    m_pSip.reset();
}

int SipSession::SendSipPacket(CSIPPacket* packet)
{
    if (!packet)
        return 52;
    m_pSip->SendPacket(packet);
    return 0;
}

void SipSession::SetAddresses(const char* localAddr, const char* centralAddr)
{
    qbx::DStr::strcpy_x(m_szLocalIp, sizeof m_szLocalIp, localAddr ? localAddr : "");
    qbx::DStr::strcpy_x(m_szCmsIp, sizeof m_szCmsIp, centralAddr ? centralAddr : "");
    // The port listens on the address the console logs in from only.
    if (m_szLocalIp[0] && m_pSip->MoveTo(m_szLocalIp) != 0)
        QBX_ERROR("sdk", "[PXK] SipSession::SetAddresses cannot listen on %s, port %d stays where it was", m_szLocalIp,
                  m_nListenPort);
}

} // namespace Pavo
