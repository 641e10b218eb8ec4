#include "protocol/messages/CFLCUSaveSchemeFile.h"

#include <string>

#include "protocol/messages/CuCountedData.h"
#include "protocol/messages/CuTailPairs.h"

CFLCUSaveSchemeFileRequest::CFLCUSaveSchemeFileRequest() : CuSeparateRequest(OP_saveSchemeFile) {}

void CFLCUSaveSchemeFileRequest::setData(uint32_t length, const char* data)
{
    dataLength = m_data.keep(data, length);
}

void CFLCUSaveSchemeFileRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("templateid", templateid);
    fs.add("schemename", schemename);
    fs.add("desc", desc);
    fs.add("status", status);
    fs.add("Param", Param);
}

int CFLCUSaveSchemeFileRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    if (CuTailPairs::start(m_body, fs, dataLength, m_data) < 0)
        return -1;
    m_body.append("&");
    CuCountedData::appendCounted(m_body, dataLength, m_data);
    return 0;
}

int CFLCUSaveSchemeFileRequest::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    std::string data;
    CuFieldSet fs;
    bind(fs);
    fs.add("count", dataLength);
    CuTailPairs::read(text, size_t(length), 8, "data", fs, data);
    CuTailPairs::keep(m_data, data, size_t(length));
    return 0;
}

CFLCUSaveSchemeFileResponse::CFLCUSaveSchemeFileResponse() : CuXmlResponse(OP_saveSchemeFile, CuShortWait) {}

void CFLCUSaveSchemeFileResponse::bind(CuFieldSet& fs)
{
    fs.add("id", id, CuRequired);
}
