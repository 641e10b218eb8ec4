#pragma once
// Owner interface of a socket object.
#include <cstdint>

class ITPListener {
public:
    virtual ~ITPListener() = default;
    virtual int OnData(int objectId, int peerId, const char* data, int length) = 0;
    virtual int OnClose(int objectId, int peerId) = 0;
    // 0 accepts the peer; any other value refuses it.
    virtual int onConnect(int objectId, int peerId, const char* address, int port) = 0;
    // byteCount 0: the row went out whole; else the bytes of a partial send.
    virtual int OnSendDone(int objectId, int peerId, int sendId, int byteCount) = 0;
    virtual int OnQueueSize(int objectId, int, int, int rows) = 0;
    // 1 removes the timer.
    virtual int OnTimer(int timerId, int parameter) = 0;
};
