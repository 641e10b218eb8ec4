#include "transport/RTSP/CRTSPClient.h"

#include <vector>

#include "transport/AX_API/TransportLog.h"

CRTSPClient::CRTSPClient(IRTSPListener* owner)
    : m_connection(new TPTCPClient(this, 0, new CThreadMutex)), m_owner(owner), m_pendingLock(new CThreadMutex)
{
    m_pendingLock->addRef();
}

CRTSPClient::~CRTSPClient()
{
    delete m_connection;
    {
        CNewMutexGuard g(m_pendingLock);
        for (auto& e : m_pending)
            e.second->release();
        m_pending.clear();
    }
    m_pendingLock->release();
}

int CRTSPClient::SendRequest(int peerId, CRTSPRequestPdu* pdu)
{
    if (!pdu)
        return -1;
    HTTPCommon* m = pdu->GetMessage();
    if (!m)
        return -2;
    const char* out = m->encode();
    if (!out)
        return -1;
    int sendId = m_connection->Send(peerId, out, m->outputLength());
    if (sendId < 0)
        return sendId;
    return Keep(sendId, pdu);
}

int CRTSPClient::Keep(int sendId, AX_IAddRefAble* holder)
{
    holder->addRef();
    CNewMutexGuard g(m_pendingLock);
    auto it = m_pending.find(sendId);
    if (it != m_pending.end())
        it->second->release();
    m_pending[sendId] = holder;
    return sendId;
}

int CRTSPClient::SendData(int, const char*, int, AX_IAddRefAble*)
{
    return 0;
}

int CRTSPClient::Connect(const char* address, int port)
{
    // Bytes of an earlier connection never prefix the new one's.
    m_buffer.Reset();
    return m_connection->Connect(address, port);
}

int CRTSPClient::Disconnect()
{
    return m_connection->Close();
}

int CRTSPClient::Poll()
{
    return m_connection->Poll();
}

int CRTSPClient::SetTimeout(int seconds, int microseconds)
{
    return m_connection->SetTimeout(seconds, microseconds);
}

int CRTSPClient::PendingCount()
{
    CNewMutexGuard g(m_pendingLock);
    return static_cast<int>(m_pending.size());
}

void CRTSPClient::Dispatch(int objectId, int peerId, CRTSPPdu* pdu, int method)
{
    if (!m_owner)
        return;
    if (pdu->GetKind() != HTTP_KIND_REQUEST) {
        m_owner->OnResponse(objectId, peerId, pdu);
        return;
    }
    switch (method) {
    case HTTP_METHOD_SETUP: m_owner->OnSetup(objectId, peerId, pdu); break;
    case HTTP_METHOD_ANNOUNCE: m_owner->OnAnnounce(objectId, peerId, pdu); break;
    case HTTP_METHOD_TEARDOWN: m_owner->OnTeardown(objectId, peerId, pdu); break;
    case HTTP_METHOD_OPTIONS: m_owner->OnOptions(objectId, peerId, pdu); break;
    case HTTP_METHOD_DESCRIBE: m_owner->OnDescribe(objectId, peerId, pdu); break;
    case HTTP_METHOD_PLAY: m_owner->OnPlay(objectId, peerId, pdu); break;
    case HTTP_METHOD_PAUSE: m_owner->OnPause(objectId, peerId, pdu); break;
    case HTTP_METHOD_RECORD: m_owner->OnRecord(objectId, peerId, pdu); break;
    case HTTP_METHOD_GET_PARAMETER: m_owner->OnGetParameter(objectId, peerId, pdu); break;
    case HTTP_METHOD_SET_PARAMETER: m_owner->OnSetParameter(objectId, peerId, pdu); break;
    default: m_owner->OnResponse(objectId, peerId, pdu); break;
    }
}

int CRTSPClient::DecodeMessages(int objectId, int peerId, bool unknownEnds)
{
    while (m_buffer.Available() > 0) {
        if (*m_buffer.ReadPointer() == '$')
            return 0; // interleaved frames wait for the next arrival
        int used = 0;
        HTTPCommon* m = HTTPCommon::createFromStream(m_buffer.ReadPointer(), m_buffer.Available(), used);
        if (!m || used <= 0 || used > m_buffer.Available()) {
            if (m)
                m->release();
            return 0;
        }
        m_lastText = m_buffer.ReadPointer();
        m_lastLength = used;
        m_buffer.Consume(used);
        CRTSPPdu* pdu = nullptr;
        if (m->kind() == HTTP_KIND_REQUEST)
            pdu = new CRTSPRequestPdu(static_cast<HTTPRequest*>(m));
        else if (m->kind() == HTTP_KIND_RESPONSE)
            pdu = new CRTSPResponsePdu(static_cast<HTTPResponse*>(m));
        if (!pdu) {
            m->release();
            return unknownEnds ? 0 : -1;
        }
        pdu->addRef();
        Dispatch(objectId, peerId, pdu, m->methodCode());
        pdu->release();
        m_lastText = nullptr;
        m_lastLength = 0;
    }
    return 0;
}

int CRTSPClient::OnData(int objectId, int peerId, const char* data, int length)
{
    if (m_buffer.Append(length, data) != 0) {
        TRANSPORT_LOG(1, "rtsp pdu len too large, drop!");
        return 0;
    }
    return DecodeMessages(objectId, peerId, false);
}

int CRTSPClient::OnClose(int objectId, int peerId)
{
    return m_owner ? m_owner->OnClose(objectId, peerId) : 0;
}

int CRTSPClient::onConnect(int objectId, int peerId, const char* address, int port)
{
    return m_owner ? m_owner->OnConnect(objectId, peerId, address, port) : 0;
}

int CRTSPClient::OnSendDone(int, int, int sendId, int byteCount)
{
    if (byteCount != 0)
        return 0;
    std::vector<AX_IAddRefAble*> done;
    {
        CNewMutexGuard g(m_pendingLock);
        auto hit = m_pending.find(sendId);
        if (hit == m_pending.end())
            return 0;
        for (auto it = m_pending.begin(); it != hit;) {
            if (sendId - it->first <= 1000) {
                done.push_back(it->second);
                it = m_pending.erase(it);
            } else {
                ++it;
            }
        }
        done.push_back(hit->second);
        m_pending.erase(hit);
    }
    for (AX_IAddRefAble* h : done)
        h->release();
    return 0;
}

int CRTSPStdClient::SendData(int peerId, const char* data, int length, AX_IAddRefAble* holder)
{
    if (!holder)
        return -1;
    int sendId = m_connection->Send(peerId, data, length);
    if (sendId < 0)
        return sendId;
    return Keep(sendId, holder);
}

int CRTSPStdClient::OnData(int objectId, int peerId, const char* data, int length)
{
    if (m_buffer.Append(length, data) != 0)
        return -1;
    for (;;) {
        while (m_buffer.Available() > 0 && *m_buffer.ReadPointer() == '$') {
            int frame = 0;
            if (!IsInterleavedFrameComplete(m_buffer.ReadPointer(), m_buffer.Available(), &frame))
                return 0;
            const unsigned char* p = reinterpret_cast<const unsigned char*>(m_buffer.ReadPointer());
            if (p[1] == 0 && m_sink)
                m_sink->OnData(objectId, peerId, m_buffer.ReadPointer() + 4, frame - 4);
            m_buffer.Consume(frame);
        }
        int before = m_buffer.Available();
        DecodeMessages(objectId, peerId, true);
        // A message followed by '$' frames in the same arrival: go on with the frames.
        if (m_buffer.Available() == before || m_buffer.Available() == 0 || *m_buffer.ReadPointer() != '$')
            return 0;
    }
}

int CRTSPStdClient::SetInterleavedSink(ITPListener* sink)
{
    m_sink = sink;
    return 0;
}

ITPListener* CRTSPStdClient::TakeInterleavedSink()
{
    ITPListener* s = m_sink;
    m_sink = nullptr;
    return s;
}

int IsInterleavedFrameComplete(const char* frame, int available, int* frameLength)
{
    if (!frame || available < 4)
        return 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(frame);
    int len = ((p[2] << 8) | p[3]) + 4;
    if (available < len)
        return 0;
    if (frameLength)
        *frameLength = len;
    return 1;
}
