#pragma once
// "register" (38): a unit registers with a server (the video-device peer of
// the central server sends type 6, its id, capability 1000, session 0). The
// answer carries the keep-alive seconds.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLRegisterToBlsRequest : public CuKvRequest<CFLRegisterToBlsRequest> {
public:
    CFLRegisterToBlsRequest();
    int encode() override;
    void bind(CuFieldSet& fs);

    uint32_t type = 0;
    uint32_t id = 0;
    uint32_t capability = 0;
    uint32_t session = 0;
    char path[256] = {0};
    char sn[256] = {0};
    int32_t proxyPort = 0;    // written only when above 0
    char marryip[64] = {0};   // written only when not empty
    char tcpAddr[1024] = {0}; // written only when not empty
    uint32_t isCloud = 0;

private:
    bool m_encoding = false;
};

// "expires" and "time" required, "id" optional; no "useless".
class CFLRegisterToBlsResponse : public CuXmlResponse<CFLRegisterToBlsResponse> {
public:
    CFLRegisterToBlsResponse();
    void bind(CuFieldSet& fs);

    uint32_t time = 0;
    uint32_t expires = 0;
    uint32_t id = 0;
};
