#include "protocol/messages/CFLWriteTrafficViolation.h"

CFLWriteTrafficViolationRequest::CFLWriteTrafficViolationRequest()
    : CuKvRequest(OP_TolvaTWriteTrafficViolation, 512, 512)
{
}

CFLWriteTrafficViolationResponse::CFLWriteTrafficViolationResponse() : CuXmlResponse(OP_TolvaTWriteTrafficViolation) {}

void CFLWriteTrafficViolationResponse::bind(CuFieldSet& fs)
{
    static const char* const keys[6] = {"picName1", "picName2", "picName3", "picName4", "picName5", "picName6"};
    fs.add("id", id);
    for (int i = 0; i < 6; ++i)
        fs.add(keys[i], picName[i]);
    fs.add("picNum", picNum);
}

int CFLWriteTrafficViolationResponse::readMore(const TiXmlElement* body)
{
    CuFieldSet fs;
    bind(fs);
    return CuXmlCodec::readUntilMissing(body, fs);
}
