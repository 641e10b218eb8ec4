#include "sdk/Module/SipSession.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include <cstdlib>
#include <ctime>

namespace Pavo {

SipSession::SipSession() : ServerSession(7)
{
    m_pSip.reset(new ISip(this, this));
    std::srand(unsigned(std::time(nullptr)));
    // A taken port is tried again with another number a few times.
    for (int attempt = 0; attempt < 8; ++attempt) {
        m_nListenPort = 4000 + std::rand() % 32768;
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
