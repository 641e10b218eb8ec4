#pragma once
// One alarm server: connects with address fail-over, logs in ("Login"),
// turns the SDK's alarm requests into protocol requests (one handler per
// request, each parking its SDK message in the module under the sequence it
// sent), hands received bytes to its module's queue and reports the loss of
// its connection there.
#include "sdk/Module/ADSAlarmTypes.h"
#include "sdk/Module/FailoverSession.h"
#include <atomic>
#include <new>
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
    // An empty scheme right after each login; nothing is parked.
    int HandleSendEmptyXml();
    int StopSession();

    // Request handlers (module thread): 0 when sent and parked, else the
    // result the module answers at once.
    int HandleSetAlarmEnable(PavoMessage* msg);
    int HandleQueryAlarmCount(PavoMessage* msg);
    int HandleQueryAlarm(PavoMessage* msg);
    int HandleQueryAlarmEx(PavoMessage* msg);
    int HandleSchemeInvalidate(PavoMessage* msg);
    int HandleConfirmAlarm(PavoMessage* msg);
    int HandleQueryDoorInAndOut(PavoMessage* msg);
    int HandleTransferAlarm(PavoMessage* msg);
    int HandleClientAlarm(PavoMessage* msg);
    int HandleQueryZhAlarm(PavoMessage* msg);
    int HandleAlarmPicPath(PavoMessage* msg);
    int HandleSetAlarmAcceptCapacity(PavoMessage* msg);
    int HandleTodayVideoAlarm(PavoMessage* msg);
    int HandleVideoAlarmCount(PavoMessage* msg);

    bool IsLoggedIn() const { return m_loggedIn; }
    void SetLoggedIn(bool in) { m_loggedIn = in; }
    // Key of this session's parked requests in the module's waiting map.
    int ParkKey() const { return m_parkKey; }
    void SetParkKey(int key) { m_parkKey = key; }

    int onError(intptr_t a, intptr_t b, int code) override;
    void DealWithNetClose(int sid, int error) override;

protected:
    ~ADSClientSession() override;

private:
    int SendScheme(const char* xml, uint32_t size, PavoMessage* park);
    // A new sequence from the entity.
    int NextSequence();
    // A new request to this server under a new sequence; null when out of memory.
    template <class Req>
    Req* NewRequest(int& sequence)
    {
        Req* req = new (std::nothrow) Req();
        if (!req)
            return nullptr;
        sequence = NextSequence();
        req->setServer(m_strServerIp.c_str(), m_nServerPort);
        req->setSequence(uint32_t(sequence));
        return req;
    }
    // Sends (SendPdu, or SendPduWithData when body is given) and parks msg
    // under the sequence when the send succeeded.
    int SendAndPark(CFLMessage* req, int sequence, PavoMessage* park, const std::string* body = nullptr);
    // Device id and channel number of a channel named by a request that fits
    // the alarm type; 0, PAVO_RET_UNKNOW_CHANNEL or PAVO_RET_ALARMTYPE_NOT_MATCH.
    int RequestChannel(const char* chnlId, AdsTypes::Column column, int alarmType, std::string& device, int& channel);
    // The same for a record kind chosen by the caller (no type check).
    int ChannelOfKind(const char* chnlId, int unitType, std::string& device, int& channel);
    // A "cuOption" of the name and parameters (not line-addressed).
    int SendOption(const char* name, const std::vector<std::pair<std::string, std::string>>& params, PavoMessage* park);

    std::atomic<bool> m_loggedIn{false};
    std::string m_loginText;
    int m_parkKey = 0;
};

} // namespace Pavo
