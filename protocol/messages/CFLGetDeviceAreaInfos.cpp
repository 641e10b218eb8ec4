#include "protocol/messages/CFLGetDeviceAreaInfos.h"

CFLGetDeviceAreaInfosRequest::CFLGetDeviceAreaInfosRequest() : CuKvRequest(OP_funGetDeviceAreaInfos, 192, 128) {}

void CFLGetDeviceAreaInfosRequest::bind(CuFieldSet& fs)
{
    fs.add("devid", devid);
}

CFLGetDeviceAreaInfosResponse::CFLGetDeviceAreaInfosResponse() : CuXmlResponse(OP_funGetDeviceAreaInfos) {}

void CFLGetDeviceAreaInfosResponse::bind(CuFieldSet& fs)
{
    fs.add("devid", devid, CuRequired);
    fs.add("areaType", areaType, CuRequired);
    fs.add("areaVersion", areaVersion, CuRequired);
}
