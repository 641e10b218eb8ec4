#pragma once
// Client of the central management server: one session, one queue thread
// ("cmsClient"). SDK requests are dispatched by command id to the handlers
// of CmsHandlerTable (see that header for how request groups plug in), sent
// as one protocol request each and parked under (connection, sequence);
// answers and notifications are framed and matched on the queue thread.
#include "sdk/Module/CmsGroupState.h"
#include "sdk/Module/CmsHandlerTable.h"
#include "sdk/Module/KeptBuffer.h"
#include "sdk/Module/ServerSession.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoModule.h"
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class CFLMessageRequest;

namespace Zqo {
class DGroupParser;
}

namespace Pavo {

class CMSClientMdl : public ServerSession, public PavoModule, public IPavoLoginState, public IPavoCmsSession {
public:
    static const int kUnitClient = 7; // "OP_CLIENT"
    static const int kReconnectPeriodMs = 10000;
    static const int kDevIdsPerRequest = 300;
    // The packed tree's buffer is made at this size and kept; a larger body
    // grows it for its own unpacking. A tree is unpacked into room for
    // kTreePackRatio times its packed size (trees pack to about a fortieth),
    // at least kInflateBufSize, filled in steps of at most kInflateStep bytes. The
    // bounds hold an organisation of a million channels.
    static const int kBase64BufSize = 6291456;
    static const int kInflateBufSize = 36700160;
    static const size_t kTreePackRatio = 64;
    static const size_t kInflateStep = size_t(4) << 20;
    static const size_t kPackedBound = size_t(64) << 20;
    static const size_t kInflateBound = size_t(512) << 20;

    explicit CMSClientMdl(PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "CMSClientMdl"; }

    void Stop() override;
    void OnTimer(int timerId) override;

    // --- helpers for request groups (queue thread) ---

    // The request pattern: fills target address and port (unless keepAddress),
    // the sequence, sends (with the payload when given) and parks msg under
    // the sequence on success. Returns the send result.
    int SendRequest(CFLMessageRequest* req, PavoMessage* msg, int sequence, bool keepAddress = false,
                    const char* payload = nullptr, int payloadLength = 0);
    // Parks msg under sequence of the current connection.
    int Park(int sequence, PavoMessage* msg);
    // A new sequence number of the SDK entity.
    int NewSequence();
    // Sends a kind-2 envelope to the callback module through its filter; 0 or -1.
    int NotifyCallback(PavoMessage* msg);
    // Posts msg to this module's own queue with replyTo (null: a notification).
    int PostToSelf(PavoMessage* msg, PavoModule* replyTo);
    // Posts a server-list request (command 5107) of serverType to this module
    // with replyTo as the module that takes the list (none: logged, nothing sent).
    void PostServerList(int serverType, PavoModule* replyTo);
    // Result code of a failing answer status of operation.
    static int MapStatus(int status, int operation);
    // Decodes a tree answer body: Base64 + zlib when compressed; false (logged)
    // when it is no such body or inflates beyond the bound.
    bool UnpackBody(const char* body, int length, bool compressed, std::string& out);
    // Lowers the inflate bound (tests).
    void SetInflateBound(size_t bytes) { m_inflateBound = bytes; }

    bool IsLogin() const { return m_bLogin; }
    bool IsLogined() const override { return m_bLogin; }
    // The login user name, on the module thread (which alone writes it).
    const std::string& GetUserName() const { return m_strUserName; }
    // A copy of it for any thread.
    std::string CopyUserName() const
    {
        std::lock_guard<qbx::DMutex> g(m_userNameMutex);
        return m_strUserName;
    }
    const std::string& GetPassword() const { return m_strPassword; }
    void SetPassword(const std::string& password) { m_strPassword = password; }
    bool IsEncryptedLogin() const { return m_bEncryptLogin; }
    const std::string& GetRealm() const { return m_strRealm; }
    const std::string& GetNonce() const { return m_strNonce; }
    CmsGroupState& GroupState() { return *m_groupState; }
    Zqo::DGroupParser* Parser(int n);

    // Server-address map of command 45 (server type to address and port).
    struct ServerAddr {
        char addr[46];
        int port;
    };
    bool FindServerAddr(int serverType, ServerAddr& out) const;
    // Moves the address-to-port map (types 4, 11, 16) into out; any thread.
    void TakeAddressPorts(std::map<std::string, int>& out);
    // For the general module, any thread (CmsServerListIds.cpp).
    void GetLocalAddress(char* buffer, size_t size) const override;
    void TakeServerListIds(std::list<std::string>& ids) override;
    const std::string& GetMgwAddr() const { return m_strMgwAddr; }
    int GetMgwPort() const { return m_nMgwPort; }
    void RemoveServerType(int serverType) override;
    void AppendServerType(int serverType) override;
    const std::vector<int>& FirstServerTypes() const { return m_loginServerTypes; }

    // Period of the automatic re-login (tests shorten it; default 10000 ms).
    void SetReconnectPeriodMs(int ms) { m_reconnectPeriodMs = ms > 0 ? ms : kReconnectPeriodMs; }
    // Connection number: grows with every connect; answers of an earlier
    // connection never match a request parked now.
    int ConnectionNo() const { return m_connectionNo; }
    // The protocol sequence of the pending login (0 when none).
    int LoginSequence() const { return m_loginSeq; }

    // Receive stream errors (queue thread); messages reach RouteMessage.
    int onError(intptr_t a, intptr_t b, int code) override;
    // An answer its class could not read fails its parked request at once.
    int onUnreadable(intptr_t a, intptr_t b, CFLMessage* placeholder) override;

protected:
    ~CMSClientMdl() override;

    int onRawData(const char* data, int length) override;
    void DealWithNetClose(int sid, int error) override;
    int DealWithOneRequest(PavoMessage* msg) override;
    int DealWithOneResponse(PavoMessage* msg) override;
    int DealWithOneNotify(PavoMessage* msg) override;
    int DealWithSendJson(PavoMessage* msg) override;

private:
    std::atomic<size_t> m_inflateBound{kInflateBound};
    // Unpack buffer of packed trees: made at the first one, kept. Between
    // trees its pages are given back, so it is resident only while a tree is
    // unpacked.
    KeptBuffer m_packedBuf;
    void ReleaseGrownBuffers();
    friend void RegisterCmsModule();
    static void RegisterLoginGroup(CmsHandlerTable& table);
    static void RegisterOrgTreeGroup(CmsHandlerTable& table);
    static void RegisterServerListGroup(CmsHandlerTable& table);

    void RouteMessage(CFLMessage* message, const char* body, int bodyLength) override;
    // Connects (a fresh assembler state for a fresh connection); 0 or the
    // engine's error.
    int Connect(const char* ip, int port);
    // Replies PAVO_RET_REQUEST_TIMEOUT to every request parked on the lost connection.
    void ExpireParkedOfConnection();

    // Login, heartbeat, connection loss, re-login, logout.
    int HandlePreLogin(PavoMessage* msg);
    int HandleLogin(PavoMessage* msg);
    int HandleLoginWithEncryption(PavoMessage* msg);
    int HandleLogout(PavoMessage* msg);
    // Sends "cuLogout" (not parked) while connected and clears the login flags.
    void LeaveSession();
    int SendLogin(PavoMessage* msg, int command);
    // readable: the answer's body is a document (else the login fails as undecodable).
    int OnLoginResponse(CFLMessage* answer, PavoMessage* parked, bool readable);
    // Keeps the realm and nonce of a digest challenge (empty when absent) and
    // sets the encrypted-login flag; false when its body is no document.
    bool StoreLoginChallenge(CFLMessage* answer, const char* body, int bodyLength);
    // Bytes of a pending login's connection that cannot begin its answer:
    // the login fails (PAVO_RET_DECODE_PDU_FAILED); true when so.
    bool LoginAnswerUnreadable(PavoCBMessage* record);
    // Answers the pending login, if any, with result.
    void FailPendingLogin(int result);
    void ContinueRelogin(PavoMessage* msg);
    void HandleNetClose();
    void StartHeartbeat(uint32_t expires);
    // One heartbeat tick: the server counts as lost (the connection-loss
    // path) when a heartbeat went unanswered for the keep-alive time of the
    // login answer; else one more heartbeat is sent.
    void CheckKeepAlive();
    qbx::DRef<PavoMessage> NewReloginMsg(int command);

    // Organisation tree and changes.
    int HandleGetGroup(PavoMessage* msg);
    int HandleOrgChange(PavoMessage* msg);
    int HandleGetDevicesInfo(PavoMessage* msg);
    int OnOrgTreeAnswer(CFLMessage* answer, const char* body, int length, PavoMessage* parked);
    int OnDevTreeAnswer(CFLMessage* answer, const char* body, int length, PavoMessage* parked);
    int OnTreeNotify(CFLMessage* request, const char* body, int length);
    int SendOrgTreeRequest(PavoMessage* msg, const char* code, int subType);
    void RequestDeviceDetails(PavoMessage* msg, Zqo::DGroupParser* parser, bool fullReload);
    // The "cuGetDevTreeEx" body: every device asked for (compressed), or one
    // "Device" element per id.
    std::string BuildDevTreeRequestXml(const std::vector<std::string>& ids, bool allDevices, bool compressed);
    int SendDevTreeRequest(PavoMessage* msg, const std::vector<std::string>& ids);
    void AnswerUnaskedDetails(PavoMessage* msg, int result);
    void AfterFirstDeviceTree();
    // A copy of a tree download or change for the picture-server client, once applied.
    void PostToPictureClient(PavoCBMessage* record);

    // Server lists.
    int HandleGetServerList(PavoMessage* msg);
    int HandleQueryDevServer(PavoMessage* msg);
    int HandleGetServerInfo(PavoMessage* msg);
    int OnServerListAnswer(CFLMessage* answer, const char* body, int length, PavoMessage* parked);
    int OnGetDevDmsAnswer(CFLMessage* answer, PavoMessage* parked);
    void RequestLoginServerLists();

    std::unique_ptr<CmsGroupState> m_groupState;
    mutable qbx::DMutex m_userNameMutex; // guards the writes of m_strUserName and the copies of other threads
    std::string m_strUserName;
    std::string m_strPassword;
    std::atomic<bool> m_bLogin{false};
    std::vector<int> m_loginServerTypes;
    std::vector<int> m_treeServerTypes;
    std::atomic<int> m_timerReConnet{-1};
    int m_loginSeq = 0;
    std::string m_strMacAddrs;
    int m_nLoginType = 0;
    bool m_bFollowUpDone = false;
    std::string m_strRealm;
    std::string m_strNonce;
    bool m_bEncryptLogin = false;
    mutable qbx::DMutex m_addrPortMutex;
    std::map<std::string, int> m_addrPorts;
    std::string m_strMgwAddr;
    int m_nMgwPort = 0;
    std::map<int, ServerAddr> m_serverAddrs;
    int m_reconnectPeriodMs = kReconnectPeriodMs;
    // Keep-alive time of the login answer in ms (0: not watched), and when
    // the oldest heartbeat still without an answer was sent (monotonic ms, -1: none).
    int64_t m_keepAliveMs = 0;
    int64_t m_heartbeatWaitSince = -1;
    std::atomic<int> m_connectionNo{0};
};

// Registers the central server client (module type 1) with its handler
// groups, and the video-device peer client (module type 11), with the SDK
// core. Call once before creating entities.
void RegisterCmsModule();

} // namespace Pavo
