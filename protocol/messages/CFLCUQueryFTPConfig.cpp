#include "protocol/messages/CFLCUQueryFTPConfig.h"

CFLCUQueryFTPConfigRequest::CFLCUQueryFTPConfigRequest() : CuKvRequest(OP_queryFTPConfig, 256, 512) {}

void CFLCUQueryFTPConfigRequest::bind(CuFieldSet& fs)
{
    fs.add("picType", picType);
}

int CFLCUQueryFTPConfigRequest::decode(const char* text, int length)
{
    picType = 0;
    return CuKvRequest::decode(text, length);
}

CFLCUQueryFTPConfigResponse::CFLCUQueryFTPConfigResponse()
{
    setOperation(OP_queryFTPConfig);
}

void CFLCUQueryFTPConfigResponse::bind(CuFieldSet& fs)
{
    fs.add("url", url);
    fs.add("username", username);
    fs.add("userpsw", userpsw);
    fs.add("picType", picType);
}

int CFLCUQueryFTPConfigResponse::encode()
{
    CuFieldSet fs;
    bind(fs);
    int n = CuKvCodec::write(fs, 256, bodyBuffer(), HTTPCommon::kBodySize);
    if (n < 0)
        return -1;
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, n);
    return encodeResponse();
}

int CFLCUQueryFTPConfigResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_SHORT, -2);
    if (rc < 0)
        return rc;
    picType = 0;
    CuFieldSet fs;
    bind(fs);
    CuKvCodec::read(body(), size_t(bodyLength()), 512, fs);
    return rc;
}
