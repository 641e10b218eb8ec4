#pragma once
#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLAlarmKvRequest.h"

// "GetAlarmScheme" 309.
class CFLGetAlarmSchemeRequest : public CFLAlarmKvRequest<CFLGetAlarmSchemeRequest> {
public:
    CFLGetAlarmSchemeRequest() : CFLAlarmKvRequest(OP_GetAlarmScheme) {}
    void bind(CuFieldSet& fs)
    {
        fs.add("Time", Time);
        fs.add("SchemeID", SchemeID);
        fs.add("Type", Type);
    }

    int64_t Time = 0;
    uint32_t SchemeID = 0;
    uint32_t Type = 0;
};

class CFLGetAlarmSchemeResponse : public CFLRawResponse {
public:
    CFLGetAlarmSchemeResponse() : CFLRawResponse(OP_GetAlarmScheme) {}
};
