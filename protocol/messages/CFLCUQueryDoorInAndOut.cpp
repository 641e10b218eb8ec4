#include "protocol/messages/CFLCUQueryDoorInAndOut.h"

CFLCUQueryDoorInAndOutRequest::CFLCUQueryDoorInAndOutRequest() : CuKvRequest(OP_QueryDoorInAndOut, 256, 256) {}

void CFLCUQueryDoorInAndOutRequest::bind(CuFieldSet& fs)
{
    fs.add("szDepId", szDepId, CuOmitEmpty);
    fs.add("timeBegin", timeBegin);
    fs.add("timeEnd", timeEnd);
}

CFLCUQueryDoorInAndOutResponse::CFLCUQueryDoorInAndOutResponse() : CuXmlResponse(OP_QueryDoorInAndOut) {}

void CFLCUQueryDoorInAndOutResponse::bind(CuFieldSet& fs)
{
    fs.add("inDoorCount", inDoorCount);
    fs.add("outDoorCount", outDoorCount);
}
