#include "protocol/messages/CPtsRtpToPts.h"

CPtsRtpToPtsReq::CPtsRtpToPtsReq() : CuKvRequest(OP_funPtsRtpToPts, 4224, 128) {}

void CPtsRtpToPtsReq::bind(CuFieldSet& fs)
{
    fs.add("cameraid", cameraid);
    fs.add("ip", ip);
    fs.add("port", port);
    fs.add("alias", alias);
}

CPtsRtpToPtsRes::CPtsRtpToPtsRes() : CuXmlResponse(OP_funPtsRtpToPts) {}

void CPtsRtpToPtsRes::bind(CuFieldSet& fs)
{
    fs.add("result", result, CuRequired);
    fs.add("cameraid", cameraid, CuRequired);
}
