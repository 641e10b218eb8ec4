#pragma once
// "funGetRecordStatusPlus" (2046): as "cuGetRecordStatusPlus", between servers.
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/RecordStatusPlusRequest.h"

class CFLFunGetRecordStatusPlusRequest : public RecordStatusPlusRequest {
public:
    CFLFunGetRecordStatusPlusRequest();
};

// "day" optional.
class CFLFunGetRecordStatusPlusResponse : public CuXmlResponse<CFLFunGetRecordStatusPlusResponse> {
public:
    CFLFunGetRecordStatusPlusResponse();
    void bind(CuFieldSet& fs);

    char day[128] = {0};
};
