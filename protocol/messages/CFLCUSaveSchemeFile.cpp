#include "protocol/messages/CFLCUSaveSchemeFile.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "protocol/ProtocolText.h"
#include "protocol/messages/CuCountedData.h"
#include "protocol/messages/CuKvCodec.h"

CFLCUSaveSchemeFileRequest::CFLCUSaveSchemeFileRequest() : CuSeparateRequest(1034) {}

void CFLCUSaveSchemeFileRequest::setData(uint32_t length, const char* data)
{
    dataLength = m_data.keep(data, length);
}

int CFLCUSaveSchemeFileRequest::buildBody()
{
    if (dataLength != 0 && !m_data.held())
        return -1;
    CuFieldSet fs;
    fs.add("id", id);
    fs.add("templateid", templateid);
    fs.add("schemename", schemename);
    fs.add("desc", desc);
    fs.add("status", status);
    fs.add("Param", Param);
    char pairs[1024];
    if (CuKvCodec::write(fs, sizeof pairs, pairs, sizeof pairs) < 0)
        return -1;
    m_body.reset(size_t(dataLength) + 1024);
    m_body.append(pairs);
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
    fs.add("id", id);
    fs.add("templateid", templateid);
    fs.add("schemename", schemename);
    fs.add("desc", desc);
    fs.add("status", status);
    fs.add("Param", Param);
    fs.add("count", dataLength);
    const char* p = text;
    const char* end = text + strnlen(text, size_t(length));
    for (int piece = 0; piece < 8 && p < end; ++piece) {
        const char* amp = piece < 7 ? protocol_text::findByte(p, end, '&') : nullptr;
        const char* stop = amp ? amp : end;
        const char* eq = protocol_text::findByte(p, stop, '=');
        if (eq) {
            const char* kb = p;
            const char* ke = eq;
            protocol_text::trimRange(kb, ke);
            std::string key(kb, size_t(ke - kb));
            std::string value(eq + 1, size_t(stop - eq - 1));
            if (key == "data") {
                data = value;
            } else if (const CuField* f = fs.find(key.c_str())) {
                CuFieldSet::assign(*f, value.c_str());
            }
        }
        if (!amp || amp + 1 >= end || amp[1] == '&')
            break;
        p = amp + 1;
    }
    m_data.reset(size_t(length) + 1);
    if (length > 0)
        m_data.appendBytes(data.data(), std::min(data.size(), size_t(length) - 1));
    return 0;
}

CFLCUSaveSchemeFileResponse::CFLCUSaveSchemeFileResponse() : CuXmlResponse(1034, CuShortWait) {}

void CFLCUSaveSchemeFileResponse::bind(CuFieldSet& fs)
{
    fs.add("id", id, CuRequired);
}
