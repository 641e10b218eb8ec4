#pragma once
#include <map>
#include <string>

#include "transport/AX_API/ITPObject.h"
#include "transport/AX_API/TPPeer.h"

// Bound UDP socket that learns its senders; bound to a group address
// (224.x to 239.x) it binds the port on every address and joins the group.
class TPUDPServer : public ITPObject {
public:
    TPUDPServer(ITPListener* owner, int objectId, CNewMutex* lock = nullptr) : ITPObject(owner, objectId, lock) {}
    ~TPUDPServer() override;

    int Listen(const char* address, int port, int reuse) override;
    int Close() override;
    int ClosePeer(int peerId) override;
    int Poll() override;
    int SendNow(int peerId, const char* data, int length) override;
    int ProcessFdSets(int* readyCount, TPFdSet* read, TPFdSet* write, int* changed) override;

    // Key of a sender, made (with onConnect) on its first datagram and kept
    // unless refused; -1 without owner.
    int PeerKey(const sockaddr_storage& from, socklen_t length, bool unlockForOwner);
    bool JoinedGroup() const { return m_joined; }

private:
    int CloseLocked();
    void TakeDatagram(const sockaddr_storage& from, socklen_t length, int size, bool inPoll, int* changed) override;

    std::map<int, TPPeer> m_peers;
    std::map<std::string, int> m_keys;
    int m_nextKey = 0;
    bool m_joined = false;
};
