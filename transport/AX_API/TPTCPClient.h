#pragma once
#include "transport/AX_API/ITPObject.h"

// TCP client: non-blocking connect waited for up to the time-out, queued sends.
class TPTCPClient : public ITPObject {
public:
    explicit TPTCPClient(ITPListener* owner, int objectId = 100, CNewMutex* lock = nullptr)
        : ITPObject(owner, objectId, lock)
    {
    }
    ~TPTCPClient() override;

    int ConnectFrom(const char* localAddress, int localPort, const char* remoteAddress, int remotePort) override;
    int Connect(const char* remoteAddress, int remotePort) override;
    int Close() override;
    int Poll() override;
    int SendNow(int peerId, const char* data, int length) override;
    int ProcessFdSets(int* readyCount, TPFdSet* read, TPFdSet* write, int* changed) override;

private:
    int CloseLocked();
    // One read with the lock held: the data to the owner; false when the peer
    // went (told, with the lock let go meanwhile) and the socket is closed.
    bool Receive();
    // Sends front rows by the queued-send rules; the number of sends made.
    int SendRows(int maxRows);
};
