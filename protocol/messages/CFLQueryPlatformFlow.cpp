#include "protocol/messages/CFLQueryPlatformFlow.h"

CFLQueryPlatformFlowRequest::CFLQueryPlatformFlowRequest() : CuKvRequest(OP_queryPlatformFlow, 384, 384) {}

void CFLQueryPlatformFlowRequest::bind(CuFieldSet& fs)
{
    fs.add("_orgCode", _orgCode);
}

CFLQueryPlatformFlowResponse::CFLQueryPlatformFlowResponse() : CuXmlResponse(OP_queryPlatformFlow) {}

void CFLQueryPlatformFlowResponse::bind(CuFieldSet& fs)
{
    fs.add("_platformName", _platformName);
    fs.add("_totalWB", _totalWB);
    fs.add("_usedWB", _usedWB);
    fs.add("_totalWay", _totalWay);
    fs.add("_resultFlag", _resultFlag);
}
