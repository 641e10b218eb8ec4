#pragma once
// TCP network engine: sockets identified by integer ids, callbacks to a
// socket handler on the engine's threads (one at a time per socket).
#include "qbx/DRefObj.h"

namespace qbx {

enum NetResult {
    QBX_NET_OK = 0,
    QBX_NET_ERR_ARG = -1,             // bad argument or unknown socket id
    QBX_NET_ERR_NOT_STARTED = -2,     // StartEngine not called (or stopped)
    QBX_NET_ERR_LIMIT = -3,           // the engine's socket limit is reached
    QBX_NET_ERR_STATE = -4,           // connected already, or not connected
    QBX_NET_ERR_ADDRESS = -5,         // address not usable
    QBX_NET_ERR_CONNECT = -6,         // refused or unreachable
    QBX_NET_ERR_TIMEOUT = -7,         // no connection within the time-out
    QBX_NET_SENDBUF_FULL = -16000000, // the socket's send buffer cannot take the data now
};

class DSocketHandler : public virtual DRefObj {
public:
    // The connection of StartTcpClient is up (error 0); called before any data.
    virtual void OnConnect(int sid, int error, const char* peerIp, int peerPort, int localPort);
    // Bytes received on sid.
    virtual void OnRecv(int sid, const char* data, int len, const char* peerIp, int peerPort);
    // The peer closed the connection (error 0) or it failed (errno value).
    // Not called for CloseSocket.
    virtual void OnClose(int sid, int error);

protected:
    ~DSocketHandler() override = default;
};

class DNetEngine {
public:
    DNetEngine();
    virtual ~DNetEngine(); // StopEngine
    DNetEngine(const DNetEngine&) = delete;
    DNetEngine& operator=(const DNetEngine&) = delete;

    // type: 2 (TCP); maxSockets: most sockets at once (0 = no limit);
    // threads: callback threads (at least 1). 0, or an error.
    int StartEngine(int type, int maxSockets, int threads);
    // Close every socket without callbacks, dropping what is still queued, and
    // join the threads. Refused (with a log line) when called from a socket
    // callback.
    void StopEngine();
    bool IsStarted() const;

    // New socket for handler (the engine holds a reference until the socket
    // is gone); its id >= 0, or an error.
    int CreateSocket(DSocketHandler* handler);
    // Most bytes waiting to be sent on sid (default 1 MiB).
    int SetSendBufSize(int sid, int bytes);
    // Connect sid to ip:port (a numeric IPv4 or IPv6 address), waiting at most
    // timeoutMs; 0, or an error.
    int StartTcpClient(int sid, const char* ip, int port, int timeoutMs);
    // Queue len bytes; 0, QBX_NET_SENDBUF_FULL when they do not fit now, or an error.
    int Send(int sid, const void* data, int len);
    // Close and forget sid; no callback starts after this (one that is
    // running may finish; it is not waited for). Does not block: the bytes
    // queued still go out in the background, then the connection ends in
    // order; after 2 s at most it is closed as it stands. 0, or
    // QBX_NET_ERR_ARG for an unknown id.
    int CloseSocket(int sid);
    // Sockets alive now.
    int SocketCount() const;

private:
    struct Impl;
    Impl* d;
};

} // namespace qbx
