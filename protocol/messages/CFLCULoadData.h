#pragma once
// "cuLoadData" (87): loads a stored file or data set, answered as a sized XML body.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuSizedXmlBody.h"

class CFLCULoadDataRequest : public CuKvRequest<CFLCULoadDataRequest> {
public:
    CFLCULoadDataRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    char filename[256] = {0};
};

class CFLCULoadDataResponse : public CuSeparateResponse, public CuSizedXmlBody {
public:
    CFLCULoadDataResponse();
};
