#pragma once
class CRTPPacket;
class CRTCPPacket;

// Receiver of an RTP session's packets and peers.
class IRTPListener {
public:
    virtual ~IRTPListener() = default;
    // The packet is valid during the call only, unless the listener adds a reference.
    virtual int onRTPPacket(int sessionId, int channel, CRTPPacket* packet) = 0;
    virtual int onPeerAddress(int sessionId, int channel, const char* address, int port) = 0;
    virtual int onDisconnect(int, int) { return 0; }
    // TCP bytes before framing; above 0 means consumed.
    virtual int onRawData(int, int, const char*, int) { return 0; }
};

class IRTCPListener {
public:
    virtual ~IRTCPListener() = default;
    virtual int onRTCPPacket(int sessionId, int channel, CRTCPPacket* packet) = 0;
    virtual int onPeerAddress(int sessionId, int channel, const char* address, int port) = 0;
};
