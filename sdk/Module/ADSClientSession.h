#pragma once
// One alarm server: connects with address fail-over, logs in ("Login"),
// sends the alarm-scheme subscriptions ("SetAlarmEnable"), hands received
// bytes to its module's queue and reports the loss of its connection there.
#include "sdk/Module/ServerSession.h"
#include "sdk/Src/PavoRecordsInternal.h"
#include "qbx/DMutex.h"
#include <atomic>
#include <string>
#include <vector>

namespace Pavo {

class ADSClientMdl;
class PavoEntityImpl;

class ADSClientSession : public ServerSession {
public:
    static const int kUnitClient = 7;   // "OP_CLIENT"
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

    const std::string& ServerId() const { return m_serverId; }
    CFLStreamAssembler* Assembler() { return m_pAssembler; }
    bool IsLoggedIn() const { return m_loggedIn; }
    void SetLoggedIn(bool in) { m_loggedIn = in; }

    int onRawData(const char* data, int length) override;
    void DealWithNetClose(int sid, int error) override;

protected:
    ~ADSClientSession() override;
    void RouteMessage(CFLMessage* message, const char* body, int bodyLength) override;

private:
    int SendScheme(const char* xml, uint32_t size, PavoMessage* park);

    qbx::DMutex m_hookMutex;
    qbx::DRef<ADSClientMdl> m_module;
    std::vector<PavoServerEntry> m_addresses;
    PavoEntityImpl* m_entity;
    std::string m_serverId;
    std::atomic<bool> m_loggedIn{false};
    std::string m_loginText;
};

} // namespace Pavo
