#pragma once
// "dmsDeleteClient" (58): a device management server drops a client session.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLDeleteDMSClientRequest : public CuKvRequest<CFLDeleteDMSClientRequest> {
public:
    CFLDeleteDMSClientRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint32_t session = 0;
};

using CFLDeleteDMSClientResponse = CuEmptyResponseOf<OP_dmsDeleteClient>;
