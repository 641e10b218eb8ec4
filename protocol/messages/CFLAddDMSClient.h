#pragma once
// "dmsAddClient" (59): a client is announced to a device management server;
// the answer carries the addresses the client reaches the device through.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLAddDMSClientRequest : public CuKvRequest<CFLAddDMSClientRequest> {
public:
    CFLAddDMSClientRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint32_t token = 0;
    char clientname[64] = {0};
};

// "session", "ip", "port", "devip", "devport", "prot" required (read in
// this order), the rest optional.
class CFLAddDMSClientResponse : public CuXmlResponse<CFLAddDMSClientResponse> {
public:
    CFLAddDMSClientResponse();
    void bind(CuFieldSet& fs);
    void bindRead(CuFieldSet& fs);

    char ip[1024] = {0};
    uint16_t port = 0;
    char devip[64] = {0};
    uint16_t devport = 0;
    uint8_t prot = 0;
    uint32_t session = 0;
    uint32_t clientid = 0;
    uint32_t token = 0;
    char ip2[64] = {0};
    uint16_t port2 = 0;
    char ip3[64] = {0};
    uint16_t port3 = 0;
    char ip4[64] = {0};
    uint16_t port4 = 0;

private:
    // The optional fields, "clientid" to "port4".
    void bindMore(CuFieldSet& fs);
};
