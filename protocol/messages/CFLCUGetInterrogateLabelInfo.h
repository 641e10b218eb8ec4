#pragma once
// "CU_GetInterrogateLabelInfo" (2087): the labels of an interrogation.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetInterrogateLabelInfoRequest : public CuKvRequest<CFLCUGetInterrogateLabelInfoRequest> {
public:
    CFLCUGetInterrogateLabelInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t m_iParam1 = 0;
    uint32_t m_iParam2 = 0;
    char m_strMsg1[64] = {0};
    char m_strMsg2[128] = {0};
};
