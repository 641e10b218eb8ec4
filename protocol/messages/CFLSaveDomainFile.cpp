#include "protocol/messages/CFLSaveDomainFile.h"

#include <string>

#include "protocol/messages/CuTailPairs.h"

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
    if (count != 0 && !m_data.held())
        return -1;
    CuFieldSet fs;
    bind(fs);
    if (CuTailPairs::write(m_body, fs, "data", count, m_data) < 0)
        return -1;
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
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
    std::string data;
    CuTailPairs::read(text, n, 8, "data", fs, data);
    CuTailPairs::keep(m_data, data, n);
    return 0;
}

CFLSaveDomainFileResponse::CFLSaveDomainFileResponse() : CuEmptyAnswer(OP_funSaveDomainFile, true) {}
