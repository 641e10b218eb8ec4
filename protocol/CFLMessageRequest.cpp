#include "protocol/CFLMessageRequest.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "protocol/CFLMessageFactory.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/CFLOperationTable.h"
#include "protocol/CFLUnknownPacketResponse.h"
#include "protocol/ProtocolText.h"

using namespace protocol_text;

CFLMessageRequest::CFLMessageRequest() : m_port(0)
{
    m_host[0] = '\0';
}

int CFLMessageRequest::setServer(const char* host, int port)
{
    if (hasLineBreak(host))
        return -1;
    const char* h = host ? host : "";
    copyCut(m_host, sizeof m_host, h, h + strlen(h));
    m_port = port;
    return 0;
}

int CFLMessageRequest::buildUri()
{
    char name[32];
    getOperationName(name, sizeof name);
    char uri[kUriSize + 1];
    int n = snprintf(uri, sizeof uri, "http://%s:%d/%s", m_host, m_port, name);
    if (n < 0 || n > kUriSize - 1)
        return -1;
    return setUri(uri);
}

int CFLMessageRequest::encodeRequest()
{
    if (buildUri() != 0)
        return -1;
    return HTTPCommon::encode() ? 0 : -1;
}

int CFLMessageRequest::parseExtHeader(const char* line)
{
    return parseAsynchHeader(line);
}

int CFLMessageRequest::writeExtHeader()
{
    return writeAsynchHeader(outputBuffer(), kOutputSize);
}

CFLMessageResponse* CFLMessageRequest::createResponse(const CFLMessageRequest* request, int statusCode,
                                                      const char* reason)
{
    if (!request)
        return nullptr;
    CFLMessageResponse* resp = nullptr;
    if (CFLFindOperationByCode(request->operation()) > 0)
        resp = CFLCreateResponse(request->operation());
    if (!resp)
        resp = new (std::nothrow) CFLUnknownPacketResponse;
    if (!resp)
        return nullptr;
    resp->setVersion(request->version());
    resp->setUnit(request->unit());
    resp->setOperation(request->operation());
    resp->setSession(request->session());
    resp->setSequence(request->sequence());
    resp->setId(request->id());
    resp->setStatusCode(statusCode);
    if (resp->setReason(reason) != 0)
        resp->setReason("");
    return resp;
}
