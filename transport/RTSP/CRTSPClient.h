#pragma once
// One RTSP connection to a media server: reassembles and decodes the
// server's messages, hands each to the owner by method, and keeps every sent
// request alive until its bytes have left the socket.
#include <map>

#include "transport/AX_API/CNewMutex.h"
#include "transport/AX_API/ITPListener.h"
#include "transport/AX_API/TPTCPClient.h"
#include "transport/RTSP/CRTSPBase.h"
#include "transport/RTSP/CRTSPBuffer.h"
#include "transport/RTSP/CRTSPPdu.h"
#include "transport/RTSP/IRTSPListener.h"

class CRTSPClient : public CRTSPBase, public ITPListener {
public:
    explicit CRTSPClient(IRTSPListener* owner);
    ~CRTSPClient() override;
    CRTSPClient(const CRTSPClient&) = delete;
    CRTSPClient& operator=(const CRTSPClient&) = delete;

    // Send id, -1 for no PDU, -2 for a PDU without message, or the connection's negative result.
    int SendRequest(int peerId, CRTSPRequestPdu* pdu) override;
    // Interleaved data; the plain client sends nothing.
    int SendData(int peerId, const char* data, int length, AX_IAddRefAble* holder) override;
    int Connect(const char* address, int port) override;
    int Disconnect() override;
    int Poll() override;
    virtual int SetTimeout(int seconds, int microseconds);

    TPTCPClient* Connection() const { return m_connection; }
    // The raw text of the message being dispatched (valid during the owner's call).
    const char* LastMessageText(int* length) const
    {
        if (length)
            *length = m_lastLength;
        return m_lastText;
    }
    CRTSPBuffer& Buffer() { return m_buffer; }
    int PendingCount();
    // Bytes that were no message and were passed over since the connection was made.
    long SkippedBytes() const { return m_skipped; }

    int OnData(int objectId, int peerId, const char* data, int length) override;
    int OnClose(int objectId, int peerId) override;
    int onConnect(int objectId, int peerId, const char* address, int port) override;
    int OnSendDone(int objectId, int peerId, int sendId, int byteCount) override;
    int OnQueueSize(int, int, int, int) override { return 0; }
    int OnTimer(int, int) override { return 0; }

protected:
    // Decodes the RTSP messages at the read position; stops at incomplete
    // bytes and at a '$' frame when interleaved frames are taken. Bytes that
    // are no message, and a complete message that does not decode, are
    // passed over up to the next message or frame.
    // unknownEnds: a message of neither kind ends the loop with 0 instead of -1.
    int DecodeMessages(int objectId, int peerId, bool unknownEnds);
    // Whether '$' frames are cut from the connection (CRTSPStdClient).
    virtual bool TakesInterleaved() const { return false; }
    int Keep(int sendId, AX_IAddRefAble* holder);

    TPTCPClient* m_connection;
    IRTSPListener* m_owner;
    CRTSPBuffer m_buffer;

private:
    void Dispatch(int objectId, int peerId, CRTSPPdu* pdu, int method);
    // Bytes at the read position that can never be decoded (0: they may
    // still become a message).
    int UnreadableLength(const char* text, int available) const;

    std::map<int, AX_IAddRefAble*> m_pending;
    const char* m_lastText = nullptr;
    int m_lastLength = 0;
    long m_skipped = 0;
    CThreadMutex* m_pendingLock;
};

// Adds RTP interleaved on the connection: channel 0 of '$' frames goes to the sink.
class CRTSPStdClient : public CRTSPClient {
public:
    explicit CRTSPStdClient(IRTSPListener* owner) : CRTSPClient(owner) {}

    int SendData(int peerId, const char* data, int length, AX_IAddRefAble* holder) override;
    int OnData(int objectId, int peerId, const char* data, int length) override;

    int SetInterleavedSink(ITPListener* sink);
    ITPListener* TakeInterleavedSink();
    ITPListener* InterleavedSink() const { return m_sink; }

protected:
    bool TakesInterleaved() const override { return true; }

private:
    // Hands on the '$' frames at the front of the buffered bytes and the
    // arrival, moving data and length past the arrival's bytes it used;
    // stops at anything else. 0, or -1 when the buffer refused the bytes.
    int TakeFrames(int objectId, int peerId, const char*& data, int& length);
    // A whole '$' frame of frameLength bytes: channel 0's payload goes to the sink.
    void PassFrame(int objectId, int peerId, const char* frame, int frameLength);

    ITPListener* m_sink = nullptr;
};

// 1 with the frame length when a whole '$' frame is available, else 0.
int IsInterleavedFrameComplete(const char* frame, int available, int* frameLength);
