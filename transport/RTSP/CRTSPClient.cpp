#include "transport/RTSP/CRTSPClient.h"

#include <cctype>
#include <cstring>
#include <vector>

#include "qbx/DPrintLog.h"
#include "transport/AX_API/TransportLog.h"

namespace {
// 2 when the text begins (after blanks) with a start line the codec takes for a
// request or a response, 1 when its first line is still arriving and may
// become one, else 0.
int StartKind(const char* text, int available)
{
    int b = 0;
    while (b < available && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    if (b == available)
        return 1;
    char line[257];
    int n = 0;
    bool complete = false;
    for (int i = b; i < available && n < 256; ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            complete = true;
            break;
        }
        line[n++] = text[i];
    }
    line[n] = 0;
    if (std::memchr(line, 0, static_cast<size_t>(n)))
        return 0;
    if (HTTPRequest::methodOfLine(line, true) >= 0 || std::strncmp(line, "HTTP", 4) == 0 ||
        std::strncmp(line, "SIP", 3) == 0 || std::strncmp(line, "RTSP", 4) == 0)
        return 2;
    if (complete || n >= 16)
        return 0;
    // A short first word still arriving: wait for it.
    for (int i = 0; i < n; ++i)
        if (!(std::isupper(static_cast<unsigned char>(line[i])) || line[i] == '_'))
            return 0;
    return 1;
}

// The Content-Length of a header block, 0 when it has none.
long ContentLength(const char* header, int length)
{
    static const char kName[] = "content-length:";
    const int n = static_cast<int>(sizeof kName - 1);
    for (int i = 0; i + n <= length; ++i) {
        if ((i > 0 && header[i - 1] != '\n') || strncasecmp(header + i, kName, static_cast<size_t>(n)) != 0)
            continue;
        int k = i + n;
        // Blanks, and line breaks that fold the value onto the next line.
        for (;;) {
            while (k < length && (header[k] == ' ' || header[k] == '\t'))
                ++k;
            int j = k;
            if (j < length && header[j] == '\r')
                ++j;
            if (j < length && header[j] == '\n')
                ++j;
            if (j == k || j >= length || (header[j] != ' ' && header[j] != '\t'))
                break;
            k = j;
        }
        long value = 0;
        for (; k < length && std::isdigit(static_cast<unsigned char>(header[k])) && value < (1L << 30); ++k)
            value = value * 10 + (header[k] - '0');
        return value;
    }
    return 0;
}
} // namespace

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
    m_skipped = 0;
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

int CRTSPClient::UnreadableLength(const char* text, int available) const
{
    const int kind = StartKind(text, available);
    if (kind == 1)
        return 0;
    if (kind == 2) {
        // A message whose header and body are all here and still do not decode
        // (a header or body larger than the codec takes) is passed over whole.
        const char* end = static_cast<const char*>(memmem(text, static_cast<size_t>(available), "\r\n\r\n", 4));
        if (!end)
            return 0;
        const long header = end + 4 - text;
        long whole = HTTPCommon::streamLength(text, available);
        if (whole < 0)
            whole = header + ContentLength(text, static_cast<int>(header));
        return whole <= available ? static_cast<int>(whole) : 0;
    }
    for (int k = 1; k < available; ++k)
        if ((text[k] == '$' && TakesInterleaved()) || StartKind(text + k, available - k) != 0)
            return k;
    return available;
}

int CRTSPClient::DecodeMessages(int objectId, int peerId, bool unknownEnds)
{
    while (m_buffer.Available() > 0) {
        if (*m_buffer.ReadPointer() == '$' && TakesInterleaved())
            return 0; // interleaved frames wait for the next arrival
        int used = 0;
        HTTPCommon* m = HTTPCommon::createFromStream(m_buffer.ReadPointer(), m_buffer.Available(), used);
        if (!m || used <= 0 || used > m_buffer.Available()) {
            if (m)
                m->release();
            const int skip = UnreadableLength(m_buffer.ReadPointer(), m_buffer.Available());
            if (skip <= 0)
                return 0;
            if (m_skipped == 0)
                QBX_INFO("transport", "rtsp: %d bytes that are no message passed over, decoding goes on behind them",
                         skip);
            m_skipped += skip;
            m_buffer.Consume(skip);
            continue;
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

void CRTSPStdClient::PassFrame(int objectId, int peerId, const char* frame, int frameLength)
{
    if (frame[1] == 0 && m_sink)
        m_sink->OnData(objectId, peerId, frame + 4, frameLength - 4);
}

int CRTSPStdClient::TakeFrames(int objectId, int peerId, const char*& data, int& length)
{
    while (length > 0) {
        if (m_buffer.Available() == 0) {
            // Whole frames at the arrival's front go to the sink from the
            // arrival itself.
            int frame = 0;
            if (*data != '$' || !IsInterleavedFrameComplete(data, length, &frame))
                return 0;
            PassFrame(objectId, peerId, data, frame);
            data += frame;
            length -= frame;
            continue;
        }
        if (*m_buffer.ReadPointer() != '$')
            return 0;
        // A frame begun in an earlier arrival gets only the bytes it lacks.
        const int have = m_buffer.Available();
        int lacking = 4 - have;
        if (have >= 4) {
            const unsigned char* p = reinterpret_cast<const unsigned char*>(m_buffer.ReadPointer());
            lacking = ((p[2] << 8) | p[3]) + 4 - have;
        }
        const int n = lacking < length ? lacking : length;
        if (m_buffer.Append(n, data) != 0)
            return -1;
        data += n;
        length -= n;
        int frame = 0;
        if (IsInterleavedFrameComplete(m_buffer.ReadPointer(), m_buffer.Available(), &frame)) {
            PassFrame(objectId, peerId, m_buffer.ReadPointer(), frame);
            m_buffer.Consume(frame);
        }
    }
    return 0;
}

int CRTSPStdClient::OnData(int objectId, int peerId, const char* data, int length)
{
    if (length < 0 || (length > 0 && !data))
        return -1;
    // Interleaved frames need no copy unless they arrive in parts; the rest
    // (RTSP messages and what follows them) goes through the buffer.
    if (TakeFrames(objectId, peerId, data, length) != 0)
        return -1;
    if (length == 0)
        return 0;
    if (m_buffer.Append(length, data) != 0)
        return -1;
    for (;;) {
        while (m_buffer.Available() > 0 && *m_buffer.ReadPointer() == '$') {
            int frame = 0;
            if (!IsInterleavedFrameComplete(m_buffer.ReadPointer(), m_buffer.Available(), &frame))
                return 0;
            PassFrame(objectId, peerId, m_buffer.ReadPointer(), frame);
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
