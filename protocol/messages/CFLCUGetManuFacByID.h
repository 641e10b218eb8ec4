#pragma once
// "cuGetManuFacByID" (1031): the model of a device; the one pair keeps its '&'.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetManuFacByIDRequest : public CuKvRequest<CFLCUGetManuFacByIDRequest> {
public:
    CFLCUGetManuFacByIDRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
};

// "model" and "devid", both optional.
class CFLCUGetManuFacByIDResponse : public CuXmlResponse<CFLCUGetManuFacByIDResponse> {
public:
    CFLCUGetManuFacByIDResponse();
    void bind(CuFieldSet& fs);

    char model[32] = {0};
    char devid[64] = {0};
};
