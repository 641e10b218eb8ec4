#pragma once
// Server status operations of the central server: the status of a domain's
// servers ("GetServersStatus", 2025), one server's description
// ("GetServerDesc", 2024), a server restart ("RestartServer", 2027) and the
// server's own status report ("ReportServerStatus", 2026). The answers and
// the report carry the servers-status document, read by the receiver.
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuUrlRequest.h"

class CFLGetServersStatusRequest : public CuUrlRequest {
public:
    CFLGetServersStatusRequest() : CuUrlRequest(OP_GetServersStatus) {}

    std::string domainID;
    int32_t level = 0;

protected:
    void bind(CuFieldSet& fs) override;
};

// "serverCode", "serverType", "domainID".
class CuServerKeyRequest : public CuUrlRequest {
public:
    std::string domainID;
    int32_t serverCode = 0;
    int32_t serverType = 0;

protected:
    explicit CuServerKeyRequest(uint32_t op) : CuUrlRequest(op) {}
    void bind(CuFieldSet& fs) override;
};

class CFLGetServerDescRequest : public CuServerKeyRequest {
public:
    CFLGetServerDescRequest() : CuServerKeyRequest(OP_GetServerDesc) {}
};

class CFLRestartServerRequest : public CuServerKeyRequest {
public:
    CFLRestartServerRequest() : CuServerKeyRequest(OP_RestartServer) {}
};

// Header with whatever body is set; the report writes its URI and content type 5.
class CFLReportServerStatusRequest : public CuSeparateRequest {
public:
    CFLReportServerStatusRequest() : CuSeparateRequest(OP_ReportServerStatus) {}
    int encode() override;
};

using CFLGetServersStatusResponse = CuMessageOf<CuSeparateResponse, OP_GetServersStatus>;

using CFLGetServerDescResponse = CuMessageOf<CuSeparateResponse, OP_GetServerDesc>;

using CFLRestartServerResponse = CuMessageOf<CuSeparateResponse, OP_RestartServer>;

using CFLReportServerStatusResponse = CuMessageOf<CuSeparateResponse, OP_ReportServerStatus>;
