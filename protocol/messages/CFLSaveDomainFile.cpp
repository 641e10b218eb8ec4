#include "protocol/messages/CFLSaveDomainFile.h"

CFLSaveDomainFileRequest::CFLSaveDomainFileRequest() : CuDataRequest(OP_funSaveDomainFile) {}

int CFLSaveDomainFileRequest::encode()
{
    setContentTypeCode(HTTP_CT_OCTET_STREAM);
    return encodeRequest();
}

void CFLSaveDomainFileRequest::bind(CuFieldSet& fs)
{
    fs.add("srcId", srcId);
    fs.add("srcType", srcType);
    fs.add("server", server);
    fs.add("type", type);
    fs.add("name", name);
    fs.add("authString", authString);
    fs.add("count", count);
}

int CFLSaveDomainFileRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    return writeTailBody(fs);
}

int CFLSaveDomainFileRequest::parseBody(const char* text, int length)
{
    if (!text)
        return -1;
    size_t n = length > 0 ? (size_t)length : 0;
    m_body.set(text, n);
    m_bodyLength = (uint32_t)n;
    CuFieldSet fs;
    bind(fs);
    readTailBody(text, n, 8, fs);
    return 0;
}

CFLSaveDomainFileResponse::CFLSaveDomainFileResponse() : CuEmptyAnswer(OP_funSaveDomainFile, true) {}
