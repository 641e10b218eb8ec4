#pragma once
// Owner of an RTSP client connection: one call per received message.
class CRTSPPdu;

class IRTSPListener {
public:
    virtual ~IRTSPListener() = default;
    virtual int OnConnect(int objectId, int peerId, const char* address, int port) = 0;
    virtual int OnClose(int objectId, int peerId) = 0;
    virtual int OnSetup(int objectId, int peerId, CRTSPPdu* pdu) = 0;
    virtual int OnAnnounce(int objectId, int peerId, CRTSPPdu* pdu) = 0;
    virtual int OnTeardown(int objectId, int peerId, CRTSPPdu* pdu) = 0;
    virtual int OnOptions(int objectId, int peerId, CRTSPPdu* pdu) = 0;
    virtual int OnDescribe(int objectId, int peerId, CRTSPPdu* pdu) = 0;
    virtual int OnPlay(int objectId, int peerId, CRTSPPdu* pdu) = 0;
    virtual int OnPause(int objectId, int peerId, CRTSPPdu* pdu) = 0;
    virtual int OnRecord(int objectId, int peerId, CRTSPPdu* pdu) = 0;
    virtual int OnReserved(int, int, CRTSPPdu*) { return 0; }
    virtual int OnGetParameter(int objectId, int peerId, CRTSPPdu* pdu) = 0;
    virtual int OnSetParameter(int objectId, int peerId, CRTSPPdu* pdu) = 0;
    // Every response, REDIRECT and any other method.
    virtual int OnResponse(int objectId, int peerId, CRTSPPdu* pdu) = 0;
};
