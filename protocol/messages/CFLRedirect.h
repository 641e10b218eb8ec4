#pragma once
// "redirect" (2011): a camera's stream is redirected to another address.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLRedirectRequest : public CuKvRequest<CFLRedirectRequest> {
public:
    CFLRedirectRequest();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
    char devip[64] = {0};
    uint16_t devport = 0;
    uint32_t devtype = 0;
    char username[64] = {0};
    char userpsw[64] = {0};
    uint32_t streamtype = 0;
    char regid[128] = {0};
    char ip[64] = {0};
    uint16_t proxyPort = 0;
};

using CFLRedirectResponse = CuEmptyResponseOf<OP_redirect>;
