#include "protocol/HTTPResponse.h"

#include <cstdio>
#include <cstring>

#include "protocol/ProtocolText.h"

using namespace protocol_text;

HTTPResponse::HTTPResponse() : m_status(200)
{
    m_kind = HTTP_KIND_RESPONSE;
    strcpy(m_reason, "OK");
}

int HTTPResponse::setReason(const char* reason)
{
    if (hasLineBreak(reason))
        return -1;
    const char* r = reason ? reason : "";
    copyCut(m_reason, sizeof m_reason, r, r + strlen(r));
    return 0;
}

int HTTPResponse::parseStartLine(const char* text)
{
    const char* b;
    const char* e;
    firstLine(text, b, e);
    if (e - b > kLineMax) {
        e = b + kLineMax;
        trimRange(b, e);
    }
    size_t n = static_cast<size_t>(e - b);
    if (n >= 4 && memcmp(b, "HTTP", 4) == 0)
        setProtocol(HTTP_PROTO_HTTP);
    else if (n >= 3 && memcmp(b, "SIP", 3) == 0)
        setProtocol(HTTP_PROTO_SIP);
    else if (n >= 4 && memcmp(b, "RTSP", 4) == 0)
        setProtocol(HTTP_PROTO_RTSP);
    const char* s1 = findByte(b, e, ' ');
    if (s1) {
        const char* sb = s1 + 1;
        const char* se = findByte(sb, e, ' ');
        if (!se)
            se = e;
        if (se - sb > 63)
            se = sb + 63;
        int32_t status = 0;
        bool threeDigits = se - sb == 3 && sb[0] >= '0' && sb[0] <= '9' && sb[1] >= '0' && sb[1] <= '9' &&
                           sb[2] >= '0' && sb[2] <= '9';
        if (threeDigits)
            status = (sb[0] - '0') * 100 + (sb[1] - '0') * 10 + (sb[2] - '0'); // the usual form
        else if (!readInt32(sb, se, status) || status < 0)
            return kRejected;
        m_status = status;
        if (se < e) {
            const char* rb = se + 1;
            copyCut(m_reason, sizeof m_reason, rb, e);
        } else {
            m_reason[0] = '\0';
        }
    }
    return parseHeaders(text);
}

int HTTPResponse::writeStartLine()
{
    const char* version = nullptr;
    switch (protocol()) {
    case HTTP_PROTO_HTTP: version = "HTTP/1.1"; break;
    case HTTP_PROTO_SIP: version = "SIP/2.0"; break;
    case HTTP_PROTO_RTSP: version = "RTSP/1.0"; break;
    default: break;
    }
    if (version) {
        char line[256];
        int n = snprintf(line, sizeof line, "%s %d %s\r\n", version, m_status, m_reason);
        appendOutput(line, static_cast<size_t>(n < static_cast<int>(sizeof line) ? n : sizeof line - 1));
    }
    writeHeaders();
    return 0;
}
