#pragma once
// "queryPlatformFlow" (2209): the bandwidth and channel use of a platform.
#include "protocol/messages/CuMessage.h"

class CFLQueryPlatformFlowRequest : public CuKvRequest<CFLQueryPlatformFlowRequest> {
public:
    CFLQueryPlatformFlowRequest();
    void bind(CuFieldSet& fs);

    char _orgCode[256] = {0};
};

class CFLQueryPlatformFlowResponse : public CuXmlResponse<CFLQueryPlatformFlowResponse> {
public:
    CFLQueryPlatformFlowResponse();
    void bind(CuFieldSet& fs);

    char _platformName[256] = {0};
    char _totalWB[64] = {0};
    char _usedWB[64] = {0};
    char _totalWay[64] = {0};
    char _resultFlag[64] = {0};
};
