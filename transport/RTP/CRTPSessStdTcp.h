#pragma once
// RTP interleaved in an RTSP connection: packets arrive already cut out of
// the RTSP stream, and leave through the RTSP client with the "$" prefix.
#include "transport/RTP/CRTPSession.h"

class CRTSPStdClient;

class CRTPSessStdTcp : public CRTPSession {
public:
    explicit CRTPSessStdTcp(int sessionId, int rtcpMode = 2)
        : CRTPSession(sessionId, rtcpMode, RTP_TRANSPORT_INTERLEAVED)
    {
    }

    // Exactly one RTP packet without the prefix.
    int OnData(int objectId, int peerId, const char* data, int length) override;
    int SendInterleaved(const uint8_t* data, int length);
    int SendInterleavedPacket(CRTPPacket* packet);
    void SetRTSPClient(CRTSPStdClient* client);
    CRTSPStdClient* RTSPClient() const { return m_client; }

private:
    CRTSPStdClient* m_client = nullptr;
    int m_connection = 0;
};
