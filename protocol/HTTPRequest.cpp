#include "protocol/HTTPRequest.h"

#include <cstdio>
#include <cstring>

#include "protocol/ProtocolText.h"

using namespace protocol_text;

namespace {

struct MethodWord {
    const char* word;
    int code;
    int protocol; // 0: unchanged
    bool sendable;
};

// Parse order: GET_PARAMETER before GET, so the longer word wins.
const MethodWord kMethods[] = {
    {"POST", HTTP_METHOD_POST, 0, true},
    {"GET_PARAMETER", HTTP_METHOD_GET_PARAMETER, HTTP_PROTO_RTSP, true},
    {"GET", HTTP_METHOD_GET, 0, true},
    {"PUT", HTTP_METHOD_PUT, 0, true},
    {"DELETE", HTTP_METHOD_OTHER, 0, false},
    {"CONNECT", HTTP_METHOD_OTHER, 0, false},
    {"TRACE", HTTP_METHOD_OTHER, 0, false},
    {"INVITE", HTTP_METHOD_INVITE, HTTP_PROTO_SIP, true},
    {"ACK", HTTP_METHOD_ACK, HTTP_PROTO_SIP, true},
    {"BYE", HTTP_METHOD_BYE, HTTP_PROTO_SIP, true},
    {"INFO", HTTP_METHOD_INFO, HTTP_PROTO_SIP, true},
    {"REGISTER", HTTP_METHOD_REGISTER, HTTP_PROTO_SIP, true},
    {"OPTIONS", HTTP_METHOD_OPTIONS, HTTP_PROTO_RTSP, true},
    {"DESCRIBE", HTTP_METHOD_DESCRIBE, HTTP_PROTO_RTSP, true},
    {"ANNOUNCE", HTTP_METHOD_ANNOUNCE, HTTP_PROTO_RTSP, true},
    {"SETUP", HTTP_METHOD_SETUP, HTTP_PROTO_RTSP, true},
    {"PLAY", HTTP_METHOD_PLAY, HTTP_PROTO_RTSP, true},
    {"PAUSE", HTTP_METHOD_PAUSE, HTTP_PROTO_RTSP, true},
    {"TEARDOWN", HTTP_METHOD_TEARDOWN, HTTP_PROTO_RTSP, true},
    {"SET_PARAMETER", HTTP_METHOD_SET_PARAMETER, HTTP_PROTO_RTSP, true},
    {"REDIRECT", HTTP_METHOD_REDIRECT, HTTP_PROTO_RTSP, true},
    {"RECORD", HTTP_METHOD_RECORD, HTTP_PROTO_RTSP, true},
};

} // namespace

HTTPRequest::HTTPRequest()
{
    m_kind = HTTP_KIND_REQUEST;
}

int HTTPRequest::methodOfLine(const char* line, bool sendableOnly, int* protocol)
{
    for (const MethodWord& m : kMethods) {
        if (strncmp(line, m.word, strlen(m.word)) == 0) {
            if (sendableOnly && !m.sendable)
                return -1;
            if (protocol)
                *protocol = m.protocol;
            return m.code;
        }
    }
    return -1;
}

const char* HTTPRequest::methodWord(int code)
{
    if (code == HTTP_METHOD_OTHER)
        return nullptr;
    for (const MethodWord& m : kMethods)
        if (m.code == code)
            return m.word;
    return nullptr;
}

const char* HTTPRequest::methodVersion(int code)
{
    for (const MethodWord& m : kMethods) {
        if (m.code == code && m.sendable) {
            if (m.protocol == HTTP_PROTO_SIP)
                return "SIP/2.0";
            if (m.protocol == HTTP_PROTO_RTSP)
                return "RTSP/1.0";
            return "HTTP/1.1";
        }
    }
    return nullptr;
}

int HTTPRequest::parseStartLine(const char* text)
{
    const char* b;
    const char* e;
    firstLine(text, b, e);
    char line[kLineMax + 1];
    copyCut(line, sizeof line, b, e);
    int proto = 0;
    int code = methodOfLine(line, false, &proto);
    if (code < 0) {
        setMethodCode(HTTP_METHOD_UNKNOWN);
        return kUnknownMethod;
    }
    setMethodCode(code);
    if (proto)
        setProtocol(proto);
    // URI: the token behind the first space of the (untrimmed) first line.
    const char* lineEnd = text;
    while (*lineEnd && *lineEnd != '\r' && *lineEnd != '\n')
        ++lineEnd;
    const char* sp = static_cast<const char*>(memchr(b, ' ', static_cast<size_t>(lineEnd - b)));
    const char* ub = sp ? sp + 1 : b;
    const char* ue = ub;
    while (ue < lineEnd && *ue != ' ')
        ++ue;
    char uri[kUriSize];
    copyCut(uri, sizeof uri, ub, ue);
    setUri(uri);
    return parseHeaders(text);
}

int HTTPRequest::writeStartLine()
{
    const char* word = methodWord(methodCode());
    const char* version = methodVersion(methodCode());
    if (word && version) {
        char line[kUriSize + 64];
        int n = snprintf(line, sizeof line, "%s %s %s\r\n", word, uri(), version);
        if (n < 0 || n >= static_cast<int>(sizeof line))
            return -1;
        appendOutput(line, static_cast<size_t>(n));
    }
    writeHeaders();
    return 0;
}
