#pragma once
// Server session whose transport is SIP over UDP: owns the SIP thread, listens
// on a random UDP port and is the thread's listener.
#include "sip/ISip.h"
#include "sdk/Module/ServerSession.h"
#include <memory>

namespace Pavo {

class SipSession : public ServerSession, public ISipEvent {
public:
    SipSession();

    // 52 for a null packet, else 0 whatever the SIP thread returned.
    int SendSipPacket(CSIPPacket* packet);
    // Local address towards the central server and the central server's address.
    void SetAddresses(const char* localAddr, const char* centralAddr);
    int GetListenPort() const { return m_nListenPort; }
    ISip* GetSip() const { return m_pSip.get(); }

protected:
    ~SipSession() override;

    std::unique_ptr<ISip> m_pSip;
    char m_szLocalIp[46] = {};
    int32_t m_nListenPort = 0;
    char m_szCmsIp[46] = {};
};

} // namespace Pavo
