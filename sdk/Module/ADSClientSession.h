#pragma once
// One alarm server: connects with address fail-over, logs in ("Login"),
// sends the alarm-scheme subscriptions ("SetAlarmEnable"), hands received
// bytes to its module's queue and reports the loss of its connection there.
#include "sdk/Module/FailoverSession.h"
#include <atomic>
#include <string>
#include <vector>

namespace Pavo {

class ADSClientMdl;
class PavoEntityImpl;

class ADSClientSession : public FailoverSession<ADSClientSession, ADSClientMdl> {
public:
    static const int kUnitClient = 7; // "OP_CLIENT"
    static const int kProbeTimeoutMs = 3000;

    ADSClientSession(PavoEntityImpl* entity, ADSClientMdl* module, const std::vector<PavoServerEntry>& addresses,
                     const char* serverId, uint32_t clientId, qbx::DNetEngine* engine, const std::string& loginText);

    bool ConnectToAdsServer();
    int SendLoginADSPdu();
    // The alarm schemes of the record (460); 0 when sent and parked.
    int HandleSetAlarmEnable(PavoMessage* msg);
    // An empty scheme right after each login; nothing is parked.
    int HandleSendEmptyXml();
    int StopSession();

    bool IsLoggedIn() const { return m_loggedIn; }
    void SetLoggedIn(bool in) { m_loggedIn = in; }

    void DealWithNetClose(int sid, int error) override;

protected:
    ~ADSClientSession() override;

private:
    int SendScheme(const char* xml, uint32_t size, PavoMessage* park);

    std::atomic<bool> m_loggedIn{false};
    std::string m_loginText;
};

} // namespace Pavo
