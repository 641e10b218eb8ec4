#pragma once
#include <string>

#include "protocol/CFLRawResponse.h"
#include "protocol/messages/CFLAlarmKvRequest.h"

// "GetResource" 316.
class CFLGetResourceRequest : public CFLAlarmKvRequest<CFLGetResourceRequest> {
public:
    CFLGetResourceRequest() : CFLAlarmKvRequest(OP_GetResource, 384) {}
    void bind(CuFieldSet& fs) { fs.add("ResURL", ResURL); }

    std::string ResURL;
};

class CFLGetResourceResponse : public CFLRawResponse {
public:
    CFLGetResourceResponse() : CFLRawResponse(OP_GetResource) {}
};
