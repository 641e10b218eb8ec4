#pragma once
#include "protocol/CFLMessage.h"
#include "protocol/HTTPRequest.h"

class CFLMessageResponse;

// Request side of a platform message; its URI is "http://<host>:<port>/<operation name>".
class CFLMessageRequest : public CFLMessage, public HTTPRequest {
public:
    static const int kHostSize = 64;

    CFLMessageRequest();

    using CFLMessage::contentLength;
    using CFLMessage::decode;
    using CFLMessage::encode;

    int messageType() const override { return CFL_MESSAGE_REQUEST; }
    HTTPCommon& http() override { return *this; }
    const HTTPCommon& http() const override { return *this; }

    const char* serverHost() const { return m_host; }
    int serverPort() const { return m_port; }
    // -1 for a host with CR or LF; a longer host is cut to 63 characters.
    int setServer(const char* host, int port);

    // The response object of the request's operation, carrying its version,
    // unit, operation, session, sequence and id; null only when out of memory.
    static CFLMessageResponse* createResponse(const CFLMessageRequest* request, int statusCode, const char* reason);

protected:
    // URI from host, port and operation name; 0 or -1.
    int buildUri();
    // buildUri, then the codec's encode; 0 or -1.
    int encodeRequest();

    int parseExtHeader(const char* line) override;
    int writeExtHeader() override;

private:
    char m_host[kHostSize];
    int m_port;
};
