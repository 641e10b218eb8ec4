#pragma once
#include <string>

#include "protocol/CFLAlarmKv.h"
#include "protocol/CFLRawResponse.h"

// "GetResource" 316.
class CFLGetResourceRequest : public CFLAlarmKvRequest {
public:
    CFLGetResourceRequest() : CFLAlarmKvRequest(OP_GetResource) {}
    std::string ResURL;

protected:
    void writeFields(CFLAlarmKvWriter& w) override { w.text("ResURL", ResURL.c_str(), true); }
    void field(const std::string& key, const std::string& value) override
    {
        if (key == "ResURL")
            ResURL = value;
    }
    size_t pieceSize() const override { return 384; }
};

class CFLGetResourceResponse : public CFLRawResponse {
public:
    CFLGetResourceResponse() : CFLRawResponse(OP_GetResource) {}
};
