#pragma once
// Base of the non-blocking socket objects: one socket (or a bound socket with
// its peers), an owner told of data, peers, sends and timers, a zero-copy
// send queue of DataRow and millisecond timers run at the end of every Poll.
#include <sys/socket.h>

#include <cstdint>
#include <deque>
#include <map>

#include "transport/AX_API/CNewMutex.h"
#include "transport/AX_API/DataRow.h"
#include "transport/AX_API/ITPListener.h"
#include "transport/AX_API/TPFdSet.h"

enum TPResult {
    TP_OK = 0,
    TP_TIMEOUT = 1,
    TP_ERROR = -1,
    TP_BAD_BUFFER = -2,
    TP_BIND_FAILED = -10,
    TP_NOT_SUPPORTED = -101,
    TP_UNKNOWN_PEER = -102,
    TP_NONBLOCK_FAILED = -103
};

class ITPObject {
public:
    typedef std::deque<DataRow*> Queue;

    ITPObject(ITPListener* owner, int objectId, CNewMutex* lock);
    virtual ~ITPObject();
    ITPObject(const ITPObject&) = delete;
    ITPObject& operator=(const ITPObject&) = delete;

    virtual int ClosePeer(int peerId);
    virtual int Listen(const char* address, int port, int reuse);
    virtual int ConnectFrom(const char* localAddress, int localPort, const char* remoteAddress, int remotePort);
    virtual int Connect(const char* remoteAddress, int remotePort);
    // Queues the bytes (not copied: they must live until OnSendDone or a drop); the send id or negative.
    virtual int Send(int peerId, const char* data, int length);
    virtual int Close();
    // Waits at most the time-out for the socket, handles what is ready, runs the timers.
    virtual int Poll() = 0;
    // The rows waiting to go out (for servers, those of the peer); to be used
    // with the object's lock held.
    virtual Queue* GetSendQueue(int peerId);
    virtual int ClearSendQueue();
    virtual int SendNow(int peerId, const char* data, int length) = 0;
    // For one wait over several objects: adds the object's sockets to the sets
    // and raises maxSocket to the highest; 0.
    virtual int FillFdSets(int* maxSocket, TPFdSet* read, TPFdSet* write);
    // Handles what the wait found ready for this object, lowering readyCount by
    // the entries it used; changed is set when a peer came or went. The
    // number of events handled.
    virtual int ProcessFdSets(int* readyCount, TPFdSet* read, TPFdSet* write, int* changed);

    ITPObject* SetListener(ITPListener* owner);
    int SetPoolLimit(int count);
    // kind 1 send, 2 receive socket buffer; applies to sockets made afterwards.
    int SetBufferSize(int size, int kind);
    int GetBufferSize(int kind) const;
    int SetTimeout(int seconds, int microseconds);
    int SetReceiveLength(int length);
    int UseExternalBuffer(char* buffer, int length);
    // A row from the row pool, without a reference.
    DataRow* GetDataRow();
    int SetNoDelay();
    int SetQueueReportThreshold(int rows);
    int SetMaxQueued(int count);
    int AddTimer(int64_t delayMs, int parameter);
    int AddRepeatingTimer(int64_t periodMs, int64_t firstDelayMs, int parameter);
    int KillTimer(int timerId);
    int QueuedRows();

    int GetSocket() const { return m_socket; }
    int ObjectId() const { return m_objectId; }
    CNewMutex* Lock() const { return m_lock; }
    char* ReceiveBuffer() const { return m_recvBuf; }
    int ReceiveLength() const { return m_recvLen; }

    static int NextGlobalId();
    int NextSendId();
    int NextTimerId();

protected:
    struct Timer {
        int64_t firstDelay;
        int64_t period;
        bool repeating;
        int parameter;
        int64_t created;
        int64_t lastFired;
    };

    int RunTimers();
    void ReportQueueSize();
    // OnQueueSize when the row count moved by more than the threshold since the last report.
    void ReportQueueSize(int rows);
    int QueueRow(int peerId, const char* data, int length);
    // The front row as one datagram by SendNow; true when it went out whole
    // (reported done and released), false when it stays queued.
    bool SendFrontDatagram();
    // After the owner took an arrival of length bytes from the receive buffer:
    // when the arrival left the socket drained (it did not fill the buffer)
    // and the buffer is the object's own, the whole pages written since the
    // last such release go back to the system but the first, so an idle
    // connection keeps none of a burst resident. The buffer, its length and
    // address stay.
    void ReleaseReceivedPages(int length);
    // Takes this object's entries out of the ready count: readable, writable.
    void TakeReady(int* readyCount, const TPFdSet* read, const TPFdSet* write, bool& readable, bool& writable) const;
    void DropQueue();
    // Closes the socket and drops the queue; close's result, 0 without a socket.
    int CloseSocket();
    // The clients' ConnectFrom: the local end resolved (a port of 0 leaves
    // it to the system), then Connect.
    int ConnectFromLocal(const char* localAddress, int localPort, const char* remoteAddress, int remotePort);
    // Poll's start: takes the lock; without a socket lets it go again, runs
    // the timers and returns false.
    bool LockForPoll();
    // The datagram objects' Poll: one datagram in, the queued ones out, then
    // the timers; and their ProcessFdSets: the front datagram out, then every
    // waiting one in. Each datagram read goes to TakeDatagram.
    int PollDatagrams();
    int ProcessDatagrams(int* readyCount, const TPFdSet* read, int* changed);
    // A datagram of size bytes in the receive buffer, with the lock held
    // (Poll's: the lock may be let go for the owner); sets *changed when a
    // peer came. Poll hands on datagrams with data only.
    virtual void TakeDatagram(const sockaddr_storage& from, socklen_t length, int size, bool inPoll, int* changed);
    // Poll's wait on this object's socket: 1 ready, 0 time-out, -1 error.
    int WaitSocket(bool wantWrite, bool& readable, bool& writable);
    int timeoutMs() const;
    // Applies buffer sizes and non-blocking mode; false on a failed switch.
    bool PrepareSocket(int fd, bool nonBlockingRequired);

    int m_socket = -1;
    sockaddr_storage m_remote{};
    socklen_t m_remoteLen = 0;
    sockaddr_storage m_localAddr{};
    socklen_t m_localLen = 0;
    ITPListener* m_owner;
    CNewMutex* m_lock;
    int m_objectId;
    int m_sendBufSize = 65536;
    int m_recvBufSize = 65536;
    int m_timeoutSec = 0;
    int m_timeoutUsec = 1;
    char* m_recvBuf;
    int m_recvLen = 65536;
    bool m_ownBuf = true;
    int m_recvWritten = 0; // bytes of the buffer written since its pages last went back
    int m_noDelay = 0;
    int m_maxQueued = 0;
    Queue m_queue;
    int m_sendId = 0;
    int m_timerId = 0;
    int m_reportThreshold = 0;
    int m_lastReported = 0;
    std::map<int, Timer> m_timers;
    DataRowPool m_rowPool;
};

// Resolves host and port (numeric or by name); 0, or -1 with errno set to
// the resolver's code (an EAI_ value).
int AX_ResolveAddress(sockaddr_storage* out, const char* host, int port, socklen_t* outLength);
// The local end for a connection to the remote one: localAddress, or the
// any-address of the remote's family when it is null.
int AX_ResolveLocalAddress(sockaddr_storage* out, socklen_t* outLength, const char* localAddress, int localPort,
                           const char* remoteAddress, int remotePort);
// Numeric text (46 bytes) and port of an address; 0, or -1.
int AX_AddressToText(int* port, const sockaddr* address, socklen_t length, char* text);
// 0 when family, address and port are equal; else -1.
int AX_CompareAddress(const sockaddr* a, const sockaddr* b);
