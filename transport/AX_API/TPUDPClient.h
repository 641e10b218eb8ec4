#pragma once
#include "transport/AX_API/ITPObject.h"

// UDP socket aimed at one remote address (no connect call: every datagram
// carries the address).
class TPUDPClient : public ITPObject {
public:
    TPUDPClient(ITPListener* owner, int objectId, CNewMutex* lock = nullptr) : ITPObject(owner, objectId, lock) {}
    ~TPUDPClient() override;

    int ConnectFrom(const char* localAddress, int localPort, const char* remoteAddress, int remotePort) override;
    int Connect(const char* remoteAddress, int remotePort) override;
    int Close() override;
    int Poll() override;
    int SendNow(int peerId, const char* data, int length) override;
    int ProcessFdSets(int* readyCount, TPFdSet* read, TPFdSet* write, int* changed) override;

    const sockaddr* RemoteAddress() const { return reinterpret_cast<const sockaddr*>(&m_remote); }

private:
    int CloseLocked();
    void TakeDatagram(const sockaddr_storage& from, socklen_t length, int size, bool inPoll, int* changed) override;
};
