#include "protocol/messages/CFLQueryPlatformFlow.h"

CFLQueryPlatformFlowRequest::CFLQueryPlatformFlowRequest() : CuKvRequest(2209, 384, 384) {}

void CFLQueryPlatformFlowRequest::bind(CuFieldSet& fs)
{
    fs.add("_orgCode", _orgCode);
}

CFLQueryPlatformFlowResponse::CFLQueryPlatformFlowResponse() : CuXmlResponse(2209) {}

void CFLQueryPlatformFlowResponse::bind(CuFieldSet& fs)
{
    fs.add("_platformName", _platformName);
    fs.add("_totalWB", _totalWB);
    fs.add("_usedWB", _usedWB);
    fs.add("_totalWay", _totalWay);
    fs.add("_resultFlag", _resultFlag);
}
