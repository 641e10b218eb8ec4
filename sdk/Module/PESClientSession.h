#pragma once
// The peripheral-device server: connects with address fail-over, logs in
// ("cuConnectToDMS"), hands received bytes to its module's queue, and reports
// the loss of its connection there.
#include "sdk/Module/FailoverSession.h"
#include <atomic>
#include <string>
#include <vector>

namespace Pavo {

class PESClientMdl;
class PavoEntityImpl;

class PESClientSession : public FailoverSession<PESClientSession, PESClientMdl> {
public:
    static const int kUnitClient = 7; // "OP_CLIENT"
    static const int kProbeTimeoutMs = 3000;

    PESClientSession(PavoEntityImpl* entity, PESClientMdl* module, const std::vector<PavoServerEntry>& addresses,
                     const char* serverId, uint32_t clientId, qbx::DNetEngine* engine, const std::string& userName);

    // Probes every address, connects to the first reachable one; true when connected.
    bool ConnectToPesServer();
    // The login of the session; the send result, -1 when no message could be made.
    int Login();
    int StopSession();

    bool IsLoggedIn() const { return m_loggedIn; }
    void SetLoggedIn(bool in) { m_loggedIn = in; }

    void DealWithNetClose(int sid, int error) override;

protected:
    ~PESClientSession() override;

private:
    std::string m_userName;
    std::atomic<bool> m_loggedIn{false};
};

} // namespace Pavo
