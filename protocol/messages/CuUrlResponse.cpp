#include "protocol/messages/CuUrlResponse.h"

CuUrlResponse::CuUrlResponse(uint32_t op)
{
    setOperation(op);
    setMethodCode(HTTP_METHOD_POST);
}

int CuUrlResponse::encode()
{
    CuFieldSet fs;
    bind(fs);
    if (CuFamily::writeUrlFields(*this, operation(), fs, "answer") != 0)
        return -1;
    return encodeResponse();
}

int CuUrlResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    CuFieldSet fs;
    bind(fs);
    CuFamily::readUrlFields(*this, fs);
    return rc;
}
