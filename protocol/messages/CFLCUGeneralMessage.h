#pragma once
// "CU_GeneralMessage" (2081): two numbers and two texts each way; the
// interrogation feature and the sleep periods share it.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGeneralMessageRequest : public CuKvRequest<CFLCUGeneralMessageRequest> {
public:
    CFLCUGeneralMessageRequest();
    void bind(CuFieldSet& fs);

    uint32_t _iParam1 = 0;
    uint32_t _iParam2 = 0;
    char _strMsg1[64] = {0};
    char _strMsg2[128] = {0};
    uint32_t _subType = 0;
};

// "body" holding "_iParam1", "_iParam2", "_strMsg1", "_strMsg2".
class CFLCUGeneralMessageResponse : public CuXmlResponse<CFLCUGeneralMessageResponse> {
public:
    CFLCUGeneralMessageResponse() : CuXmlResponse(OP_CU_GeneralMessage) {}
    void bind(CuFieldSet& fs);

    uint32_t _iParam1 = 0;
    uint32_t _iParam2 = 0;
    char _strMsg1[1024] = {0};
    char _strMsg2[1024] = {0};
};
