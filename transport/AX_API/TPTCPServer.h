#pragma once
#include <map>
#include <vector>

#include "transport/AX_API/AX_Mutex.h"
#include "transport/AX_API/ITPObject.h"
#include "transport/AX_API/TPPeer.h"

// Listening TCP socket with its accepted peers, each with its own send queue.
// Peers are numbered by NextGlobalId; ClosePeer may be called from any
// thread (the peer is closed at the start of the next Poll).
class TPTCPServer : public ITPObject {
public:
    explicit TPTCPServer(ITPListener* owner, int objectId = 102, CNewMutex* lock = nullptr)
        : ITPObject(owner, objectId, lock)
    {
    }
    ~TPTCPServer() override;

    int ClosePeer(int peerId) override;
    int Listen(const char* address, int port, int reuse) override;
    int Send(int peerId, const char* data, int length) override;
    int Close() override;
    int Poll() override;
    // Keeps rows of which a part has gone out, so no peer's stream loses the tail of a row.
    int ClearSendQueue() override;
    // The queue of a peer, null for an unknown peer or one with nothing queued yet.
    Queue* GetSendQueue(int peerId) override;
    int SendNow(int peerId, const char* data, int length) override;
    int FillFdSets(int* maxSocket, TPFdSet* read, TPFdSet* write) override;
    int ProcessFdSets(int* readyCount, TPFdSet* read, TPFdSet* write, int* changed) override;

    // Rows queued for a peer, or -1 for an unknown peer.
    int PeerQueuedRows(int peerId);
    int PeerCount();

private:
    int CloseLocked();
    // Accepts one connection; true when the peer was kept.
    bool AcceptPeer();
    void ClosePeerNow(int peerId);
    void CloseWaitingPeers();
    // Front rows of one peer's queue by the queued-send rules; the sends made.
    int SendQueue(Queue& queue, bool markPartial, int maxRows);
    void DropRows(Queue& queue);
    int QueuedTotal() const;

    std::map<int, TPPeer> m_peers;
    std::map<int, Queue> m_peerQueues; // by the peer's socket
    AX_Mutex m_waitingLock;
    std::vector<int> m_waiting;
};
