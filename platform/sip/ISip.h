#pragma once
// The client's SIP user agent: a thread that listens on UDP, turns every
// received request and answer into a SIP message object for its listener,
// and turns message objects into requests and answers. Texts are parsed and
// built by libosip2; transactions, calls and retransmissions are kept here.
#include "sip/CSIPPacket.h"
#include "qbx/DMutex.h"
#include "qbx/DThread.h"
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct osip_message;

namespace Pavo {

class ISip : public qbx::DThread {
public:
    static const int kWaitMs = 200;
    static const int kMaxDatagram = 65535;

    ISip(ISipEvent* listener, void* user);
    ~ISip() override;

    // Binds UDP 0.0.0.0:port; 0 on success. Port 0 picks a free port.
    int Listen(int port);
    // Same on the given IPv4 address.
    int ListenOn(const char* ip, int port);
    // Moves the socket to another IPv4 address on the same port; on failure
    // it listens where it did before and -1 is returned.
    int MoveTo(const char* ip);
    // From now on only datagrams of this peer (an IPv4 address or a host name)
    // sent from its port are read; an empty peer lets none through. Until it
    // is called every sender's datagrams are read.
    void SetTrustedPeer(const std::string& peer, int port);
    int GetListenPort() const { return m_port; }

    virtual int Init() { return 0; }
    virtual int ClearPending();
    // Dispatch by direction and kind; -1 for a null packet or an unsendable kind.
    virtual int SendPacket(CSIPPacket* packet);
    virtual int Register(CSIPPacket* packet);
    virtual int Invite(CSIPPacket* packet);
    virtual int AnswerInvite(CSIPPacket* packet);
    virtual int SendCallInfo(CSIPPacket* packet);
    virtual int AnswerCallRequest(CSIPPacket* packet);
    virtual int TerminateCall(int transactionId, int callId, int dialogId);
    virtual int Bye(CSIPPacket* packet);
    virtual int Cancel(CSIPPacket* packet);
    virtual int SendRequest(CSIPPacket* packet);
    virtual int AnswerRequest(CSIPPacket* packet);
    virtual int AnswerOutOfDialog(CSIPPacket* packet);
    virtual int AnswerRegister(CSIPPacket* packet);

    // Credentials answering 401 and 407 challenges (an empty realm fits
    // every realm); -1 for an empty user or CR/LF in a value.
    int AddAuthenticationInfo(const char* user, const char* userId, const char* password, const char* realm);
    void ClearAuthenticationInfo();

    // Handles one datagram as if it had arrived from ip:port on the socket.
    void Receive(const char* data, int length, const char* ip, int port);

    size_t PendingCount() const;
    // Ends the thread at once instead of after its current wait.
    void Quit();

protected:
    int Heartbeat() override;

private:
    struct Peer {
        std::string ip;
        int port = 0;
    };
    struct ServerTxn {
        osip_message* request = nullptr;
        Peer source;
        int callId = 0;
        std::string branch;
        std::string method;
        std::string lastAnswer;
    };
    struct Call {
        std::string callIdText;
        std::string localTag;
        std::string remoteTag;
        std::string localUri;
        std::string remoteUri;
        std::string remoteTarget;
        Peer dest;
        std::string sentBy; // this side's host:port in the Via
        int localCseq = 1;
        bool confirmed = false;
        bool outgoing = false;
        int inviteTid = 0;
        std::string inviteText; // the sent INVITE, for its CANCEL
        std::string inviteBranch;
    };
    struct Resend {
        std::string text;
        Peer dest;
        int64_t nextMs = 0;
        int intervalMs = 500;
        int64_t deadlineMs = 0;
        bool capped = true;
    };
    struct ClientTxn {
        int tid = 0;
        int callId = 0;
        std::string method;
        std::string fromTag;
        std::string text; // as sent, for a retry with credentials
        Peer dest;
        std::string sentBy;
        int authTries = 0;
    };
    struct AuthInfo {
        std::string user;
        std::string userId;
        std::string password;
        std::string realm;
    };

    int SendBuilt(osip_message* msg, const Peer& dest, int kind, CSIPPacket* pending, int callId, bool retransmit,
                  const std::string& sentBy = "", int authTries = 0);
    bool RetryWithCredentials(const ClientTxn& txn, osip_message* answer);
    void AckFailure(Call& call, osip_message* answer, const std::string& branch);
    int SendText(const std::string& text, const Peer& dest);
    // A UDP socket bound to ip:port, or -1.
    static int BindSocket(const char* ip, int port);
    // Makes sock the agent's socket (closing the one before); -1 for no socket.
    int Install(int sock, const char* ip, int port);
    // Ends the event thread's current wait.
    void Wake();
    bool OwnSubscription(const std::string& callId, const std::string& toTag) const;
    // With a contact: "<sip:user@host>", the host given or else the request URI's.
    int AnswerTxn(int tid, int status, CSIPPacket* packet, bool withContact, const char* contactUser,
                  const char* contactHost = nullptr);
    osip_message* BuildAnswer(const ServerTxn& txn, int status);
    osip_message* BuildInDialog(Call& call, const char* method);
    void Remember(const std::string& tag, CSIPPacket* packet);
    qbx::DRef<CSIPPacket> TakePending(const std::string& tag);
    void OnDatagram(const char* data, int length, const Peer& from);
    void OnRequest(osip_message* msg, const Peer& from);
    void OnAnswer(osip_message* msg, const Peer& from);
    void FillPacket(CSIPPacket* packet, osip_message* msg, const Peer& from);
    void Deliver(CSIPPacket* packet);
    void RunResends();
    int NewServerTxn(osip_message* msg, const Peer& from, int callId);
    void SendAck(Call& call, osip_message* answer);
    static int64_t NowMs();
    // Logs how far the date of a registration answer is from this computer's clock.
    static void LogDateOffset(const std::string& date);

    ISipEvent* m_listener;
    void* m_user;
    int m_sock = -1;
    int m_port = 0;
    std::string m_ip;
    bool m_peerChecked = false;
    std::string m_trustedPeer;
    int m_trustedPort = 0;
    int m_wake = -1;

    mutable qbx::DMutex m_mutex;
    std::map<std::string, qbx::DRef<CSIPPacket>> m_pending;

    // Guards everything the sending thread and the event thread share below.
    std::recursive_mutex m_stack;
    std::map<int, ServerTxn> m_serverTxns;
    std::map<std::string, int> m_serverBranches;
    std::map<std::string, ClientTxn> m_clientTxns; // by Via branch
    std::map<int, Call> m_calls;
    std::map<std::string, Resend> m_resends;
    // Call-ID of each SUBSCRIBE sent, to its From tag: the NOTIFYs of that dialog.
    std::map<std::string, std::string> m_subscriptions;
    std::vector<AuthInfo> m_auth;
    char m_localSubscriptionTag[64] = {};
    int m_registrationId = -1;
    int m_nextId = 1;
};

} // namespace Pavo
