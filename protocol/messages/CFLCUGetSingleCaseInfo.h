#pragma once
// "CU_GetSingleCaseInfo" (2083): one case of an interrogation room.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetSingleCaseInfoRequest : public CuKvRequest<CFLCUGetSingleCaseInfoRequest> {
public:
    CFLCUGetSingleCaseInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t m_roomId = 0;
    uint32_t m_iParam1 = 0;
    uint32_t m_iParam2 = 0;
    char m_strMsg1[64] = {0};
    char m_strMsg2[128] = {0};
};
