#include "protocol/messages/CFLCUGetSchemeInfo.h"

#include <climits>
#include <cstring>
#include <string>

#include "protocol/messages/CuKvCodec.h"
#include "protocol/messages/CuPairWalk.h"
#include "protocol/messages/CuTailPairs.h"

CFLCUGetSchemeInfoRequest::CFLCUGetSchemeInfoRequest() : CuKvRequest(OP_cuGetSchemeInfo, 384, 512) {}

void CFLCUGetSchemeInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUGetSchemeInfoResponse::CFLCUGetSchemeInfoResponse() : CuSeparateResponse(OP_cuGetSchemeInfo) {}

void CFLCUGetSchemeInfoResponse::setData(uint32_t length, const char* data)
{
    dataLength = m_data.keep(data, length);
}

void CFLCUGetSchemeInfoResponse::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("schemename", schemename);
    fs.add("templateid", templateid);
    fs.add("desc", desc);
    fs.add("status", status);
    fs.add("size", dataLength);
}

int CFLCUGetSchemeInfoResponse::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    if (CuTailPairs::start(m_body, fs, dataLength, m_data) < 0)
        return -1;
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
    bind(fs);
    // The file is taken by the size read before it: a scheme file may hold '&'.
    bool sized = false;
    const auto sizeOfXml = [&]() -> long long { return sized ? (long long)dataLength : -1; };
    const auto visit = [&](const char* key, const char* value, size_t vlen) {
        std::string v(value, vlen);
        if (strcmp(key, "xml") == 0) {
            xml = sized && vlen == dataLength ? v : CuKvCodec::trim(&v[0]);
        } else if (const CuField* f = fs.find(key)) {
            CuKvCodec::assignValue(*f, &v[0]);
            sized = sized || strcmp(key, "size") == 0;
        }
    };
    std::string body(text, strnlen(text, size_t(length)));
    CuPairWalk::walkSized(&body[0], body.size(), INT_MAX, "xml", sizeOfXml, visit);
    CuTailPairs::keep(m_data, xml, size_t(length));
    return 0;
}
