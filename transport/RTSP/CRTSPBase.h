#pragma once
// What an RTSP connection offers its owner: requests out, interleaved data
// out, connecting, closing and being polled.
class AX_IAddRefAble;
class CRTSPRequestPdu;

class CRTSPBase {
public:
    virtual ~CRTSPBase() = default;
    virtual int SendRequest(int peerId, CRTSPRequestPdu* pdu) = 0;
    virtual int SendData(int peerId, const char* data, int length, AX_IAddRefAble* holder) = 0;
    virtual int Connect(const char* address, int port) = 0;
    virtual int Disconnect() = 0;
    virtual int Poll() = 0;
};
