#include "protocol/messages/CFLOilFieldInfo.h"

CFLOilFieldInfoRequest::CFLOilFieldInfoRequest() : CuKvRequest(OP_OilFieldInfoRequest, 256, 256) {}

void CFLOilFieldInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("_oilCode", _oilCode);
    fs.add("_ip", _ip);
}
