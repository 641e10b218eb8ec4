#pragma once
// "loginSvr" (1): a function server logs in; the answer gives its session
// key and heartbeat period.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

using CFLLoginFunServerRequest = CuMessageOf<CuEmptyRequest, OP_loginSvr>;

// "sessionkey" and "heartbeat" required, "useless" optional.
class CFLLoginFunServerResponse : public CuXmlResponse<CFLLoginFunServerResponse> {
public:
    CFLLoginFunServerResponse();
    void bind(CuFieldSet& fs);

    uint32_t sessionkey = 0;
    uint32_t heartbeat = 0;
};
