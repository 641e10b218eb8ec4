#include "protocol/messages/CFLOilFieldInfo.h"

CFLOilFieldInfoRequest::CFLOilFieldInfoRequest() : CuUrlRequest(OP_OilFieldInfoRequest, CuShortFails) {}

void CFLOilFieldInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("_oilCode", _oilCode);
    fs.add("_ip", _ip);
}
