#pragma once
// "generalJsonTransport" (2215): a JSON value ("method", "id", "params") as
// the body, both ways; "generalJsonWithBinary" (2228) travels the same way.
#include "protocol/messages/CuJsonBody.h"

class CFLGeneralJsonTransportRequest : public CuJsonMessage<CFLMessageRequest> {
public:
    CFLGeneralJsonTransportRequest() : CuJsonMessage(OP_generalJsonTransport) {}

protected:
    explicit CFLGeneralJsonTransportRequest(uint32_t op) : CuJsonMessage(op) {}
};

class CFLGeneralJsonTransportResponse : public CuJsonMessage<CFLMessageResponse> {
public:
    CFLGeneralJsonTransportResponse() : CuJsonMessage(OP_generalJsonTransport) {}

protected:
    explicit CFLGeneralJsonTransportResponse(uint32_t op) : CuJsonMessage(op) {}
};

class CFLGeneralJsonWithBinaryRequest : public CFLGeneralJsonTransportRequest {
public:
    CFLGeneralJsonWithBinaryRequest() : CFLGeneralJsonTransportRequest(OP_generalJsonWithBinary) {}
};

class CFLGeneralJsonWithBinaryResponse : public CFLGeneralJsonTransportResponse {
public:
    CFLGeneralJsonWithBinaryResponse() : CFLGeneralJsonTransportResponse(OP_generalJsonWithBinary) {}
};
