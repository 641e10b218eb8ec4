#pragma once
// "addDvr" (54): a recorder is announced to a server; the answer gives its
// session.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLAddDvrRequest : public CuKvRequest<CFLAddDvrRequest> {
public:
    CFLAddDvrRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    char provider[8] = {0};
    char model[16] = {0};
    char ip[64] = {0};
    uint32_t port = 0;
    char username[64] = {0};
    char userpsw[64] = {0};
    uint32_t streamtype = 0;
    uint32_t devtype = 0;
    uint32_t proxyPort = 0;
    char regid[128] = {0};
    char deviceThrid[100] = {0};
    uint32_t streammode = 0;
    uint32_t channelnum = 0;
    uint32_t loginType = 0;
    uint32_t _combineStatus = 0;
};

// "session" required.
class CFLAddDvrResponse : public CuXmlResponse<CFLAddDvrResponse> {
public:
    CFLAddDvrResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};
