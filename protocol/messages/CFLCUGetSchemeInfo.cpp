#include "protocol/messages/CFLCUGetSchemeInfo.h"

#include <cstring>
#include <string>

#include "protocol/messages/CuKvCodec.h"
#include "protocol/messages/CuTailPairs.h"

CFLCUGetSchemeInfoRequest::CFLCUGetSchemeInfoRequest() : CuKvRequest(1033, 384, 512) {}

void CFLCUGetSchemeInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUGetSchemeInfoResponse::CFLCUGetSchemeInfoResponse() : CuSeparateResponse(1033) {}

void CFLCUGetSchemeInfoResponse::setData(uint32_t length, const char* data)
{
    dataLength = m_data.keep(data, length);
}

int CFLCUGetSchemeInfoResponse::buildBody()
{
    if (dataLength != 0 && !m_data.held())
        return -1;
    CuFieldSet fs;
    fs.add("id", id);
    fs.add("schemename", schemename);
    fs.add("templateid", templateid);
    fs.add("desc", desc);
    fs.add("status", status);
    fs.add("size", dataLength);
    char pairs[1024];
    if (CuKvCodec::write(fs, sizeof pairs, pairs, sizeof pairs) < 0)
        return -1;
    m_body.reset(size_t(dataLength) + 1024);
    m_body.append(pairs);
    m_body.append("&xml=");
    if (m_data.held())
        m_body.append(m_data.get());
    return 0;
}

int CFLCUGetSchemeInfoResponse::parseBody(const char* text, int length)
{
    if (!text || length < 0)
        return -1;
    std::string xml;
    CuFieldSet fs;
    fs.add("id", id);
    fs.add("templateid", templateid);
    fs.add("schemename", schemename);
    fs.add("desc", desc);
    fs.add("status", status);
    fs.add("size", dataLength);
    fs.add("xml", xml);
    CuKvCodec::read(text, strnlen(text, size_t(length)), size_t(length) + 1, fs);
    CuTailPairs::keep(m_data, xml, size_t(length));
    return 0;
}
