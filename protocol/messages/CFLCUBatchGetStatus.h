#pragma once
// "batchGetStatus" (2009): the online status of many devices at once; the
// device-status document travels as "count=<n>&data=<text>" in bodies built
// and read apart, both ways.
#include "protocol/messages/CuCountedData.h"
#include "protocol/messages/CuMessage.h"

class CFLCUBatchGetStatusRequest : public CuSeparateRequest, public CuCountedData {
public:
    CFLCUBatchGetStatusRequest();
    // URI and content type 5; the body travels apart.
    int encode() override;
};

class CFLCUBatchGetStatusResponse : public CuSeparateResponse, public CuCountedData {
public:
    CFLCUBatchGetStatusResponse();
};
