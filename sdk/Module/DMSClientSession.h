#pragma once
// One device management server: connects with address fail-over, logs in
// ("cuConnectToDMS"), hands received bytes to its module's queue, and reports
// the loss of its connection there.
#include "sdk/Module/FailoverSession.h"
#include "protocol/CFLMessageRequest.h"
#include <string>
#include <vector>

namespace Pavo {

class DMSClientMdl;
class PavoEntityImpl;

class DMSClientSession : public FailoverSession<DMSClientSession, DMSClientMdl> {
public:
    static const int kUnitClient = 7; // "OP_CLIENT"
    static const int kProbeTimeoutMs = 3000;

    DMSClientSession(PavoEntityImpl* entity, DMSClientMdl* module, const std::vector<PavoServerEntry>& addresses,
                     const char* serverId, uint32_t clientId, qbx::DNetEngine* engine);

    // Probes every address, connects to the first reachable one; true when connected.
    bool ConnectToDmsServer();
    // The login of the session; the send result, -1 when no message could be made.
    int SendConnectToDms();
    int StopSession();

    // "QueryAlarmIPCStatus" for one alarm camera (device types 6, 10, 14):
    // 0 when sent, PAVO_RET_UNKNOW_DEVICE for an unknown device or another type.
    int QueryAlarmIPCStatus(const char* devId);
    // The same query for every alarm camera of the organisation; 0.
    int QueryAllAlarmIPCStatus();
    // "DevViewInfoRequest" for one device; 0.
    int QueryDevViewInfo(const char* devId);

    void DealWithNetClose(int sid, int error) override;

protected:
    ~DMSClientSession() override;

private:
    // Sends a not-parked request under a new sequence.
    void SendUnparked(CFLMessageRequest* req);
};

} // namespace Pavo
