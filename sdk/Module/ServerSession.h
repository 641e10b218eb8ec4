#pragma once
// One TCP connection to a platform server: owns the socket on the entity's
// network engine, stamps the session's identity into every sent message,
// writes messages (in chunks when large), sends the client heartbeat and the
// general JSON transport message, and turns socket events into the hooks a
// derived session implements. Received bytes go to onRawData; the derived
// session feeds them to its receive assembler on the thread it chooses.
#include "protocol/CFLStreamAssembler.h"
#include "protocol/CFLStreamOwner.h"
#include "qbx/DMutex.h"
#include "qbx/DNetEngine.h"
#include "qbx/DRefObj.h"
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CFLMessage;

namespace Pavo {

class PavoMessage;
struct PavoServerEntry;
class ServerSession;

// The object registered with the network engine: forwards data and close
// events to its session. Session and handler reference each other while a
// socket exists; DisconnectServer and ReleaseSocketHandler break the cycle.
class DSDKSocketHandler : public qbx::DSocketHandler {
public:
    explicit DSDKSocketHandler(ServerSession* session);
    const char* GetObjInfo() const override { return "DSDKSocketHandler"; }

    void OnConnect(int sid, int error, const char* peerIp, int peerPort, int localPort) override;
    void OnRecv(int sid, const char* data, int len, const char* peerIp, int peerPort) override;
    void OnClose(int sid, int error) override;
    // Forget the session (breaks the reference cycle); later events only log.
    void DropSession();

protected:
    ~DSDKSocketHandler() override = default;

private:
    qbx::DRef<ServerSession> Session();
    qbx::DMutex m_mutex;
    qbx::DRef<ServerSession> m_session;
};

class ServerSession : public ICmdListener, public virtual qbx::DRefObj {
public:
    static const int kSendBufSize = 0x200000;
    static const int kConnectTimeoutMs = 5000;
    static const int kLocalAddrSize = 46;

    explicit ServerSession(int unit);

    // -1 for a null address or no engine; 0 at once when connected; else the
    // engine's result of starting the connection (connected flag set on 0).
    int ConnectServer(const char* ip, int port);
    // Probes every address and connects to the first reachable one, in list
    // order, which becomes the connected address; each connection starts a
    // new stream. onProbe sees each address (index, text, port) before the
    // probe, onConnect each one tried. True when connected.
    bool ConnectFirstReachable(const std::vector<PavoServerEntry>& addresses, int probeTimeoutMs,
                               const std::function<void(size_t, const char*, int)>& onProbe = {},
                               const std::function<void(const char*, int)>& onConnect = {});
    // Closes the socket, socket id back to -1, connected flag cleared.
    void DisconnectServer();

    // 52 no message, 1 encoding failed, else the SendData result. The message
    // is released (freed when nobody else holds it).
    int SendPdu(CFLMessage* msg);
    // 52 no message or an empty payload, 1 encoding failed, else the SendData
    // result. The message is released as by SendPdu, whatever the result.
    int SendPduWithData(CFLMessage* msg, const char* payload, int length);
    // Chunked write: 0 once a chunk was accepted, 2 when none was (or no engine).
    int SendData(const char* data, int length);
    // "cuHeartbeat" with id and seconds since the login time.
    int SendHeartBeat(int sequence);
    // Sends the JSON transport record of msg; -1 for a missing record or an
    // unknown direction, else the send result.
    virtual int DealWithSendJson(PavoMessage* msg);

    // Bytes received on the socket (network thread, no lock held).
    virtual int onRawData(const char* data, int length) = 0;
    // The socket was closed (network thread, session mutex held).
    virtual void DealWithNetClose(int sid, int error) = 0;

    // Receive assembler callbacks. Whole and large messages both reach
    // RouteMessage with their body ("" and 0 for none); errors are ignored.
    int onMessage(intptr_t a, intptr_t b, CFLMessage* message) override;
    int onLargeMessage(intptr_t a, intptr_t b, CFLMessage* message, const char* body) override;
    int onError(intptr_t a, intptr_t b, int code) override;

    // Breaks the session/handler reference cycle; a later connect makes a new handler.
    void ReleaseSocketHandler();
    // Reads the socket's local address into the local-address field.
    void ReadLocalAddress();

    void SetSessionEngine(qbx::DNetEngine* engine) { m_sessionEngine = engine; }
    qbx::DNetEngine* GetSessionEngine() const { return m_sessionEngine; }
    const std::string& GetServerIp() const { return m_strServerIp; }
    int GetServerPort() const { return m_nServerPort; }
    uint32_t GetUserId() const { return m_nId; }
    void SetUserId(uint32_t id) { m_nId = id; }
    uint32_t GetSessionValue() const { return m_nSessionValue; }
    void SetSessionValue(uint32_t v) { m_nSessionValue = v; }
    bool IsConnected() const { return m_bConnected; }
    int GetSocketId() const { return m_nSid; }
    int64_t GetLoginTime() const { return m_nLoginTime; }
    void SetLoginTime(int64_t seconds) { m_nLoginTime = seconds; }
    const char* GetLocalAddr() const { return m_szLocalAddr; }

protected:
    friend class DSDKSocketHandler;
    ~ServerSession() override;

    qbx::DMutex m_sessionMutex;
    std::string m_strServerIp;
    int32_t m_nServerPort = 0;
    uint32_t m_nUnit;
    uint32_t m_nId = 0;
    uint32_t m_nSessionValue = 0;
    qbx::DMutex m_mutex2;
    CFLStreamAssembler* m_pAssembler;
    std::atomic<bool> m_bConnected{false};
    std::atomic<int32_t> m_nSid{-1};
    qbx::DNetEngine* m_sessionEngine = nullptr;
    qbx::DRef<DSDKSocketHandler> m_handler;
    std::atomic<int32_t> m_timerHeartBeat{-1};
    int64_t m_nLoginTime = 0;
    int32_t m_nSendBufSize = kSendBufSize;
    char m_szLocalAddr[kLocalAddrSize] = {};

    // A received message with its body (never null); the default ignores it.
    virtual void RouteMessage(CFLMessage* message, const char* body, int bodyLength);
    // One write of SendData on the engine: 0, QBX_NET_SENDBUF_FULL or an error.
    virtual int SendChunk(int sid, const char* data, int length);

private:
    // Encode with the identity stamped; the encoded bytes stay in the codec.
    int EncodeStamped(CFLMessage* msg);
};

} // namespace Pavo
