#include "protocol/messages/CFLQueryTrafficViolation.h"

CFLQueryTrafficViolationRequest::CFLQueryTrafficViolationRequest()
    : CuKvRequest(OP_TolvaTQueryTrafficViolation, 256, 256)
{
}

CFLQueryTrafficViolationResponse::CFLQueryTrafficViolationResponse() : CuXmlResponse(OP_TolvaTQueryTrafficViolation) {}

void CFLQueryTrafficViolationResponse::bind(CuFieldSet& fs)
{
    violation.bindRequired(fs);
    violation.bindTrailing(fs);
}

int CFLQueryTrafficViolationResponse::readMore(const TiXmlElement* body)
{
    CuFieldSet fs;
    violation.bindTrailing(fs);
    return CuXmlCodec::readUntilMissing(body, fs);
}
