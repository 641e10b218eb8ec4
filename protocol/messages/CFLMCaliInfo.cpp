#include "protocol/messages/CFLMCaliInfo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "protocol/ProtocolText.h"
#include "protocol/UrlHelper.h"

void CuMCaliData::setData(uint32_t length, const char* data)
{
    m_ownedData.clear();
    m_dataLength = 0;
    if (!data || length == 0)
        return;
    m_ownedData.set(data, length);
    m_dataLength = length;
}

int CFLSaveMCaliInfoRequest::buildBody()
{
    if (m_dataLength != 0 && !m_ownedData.held())
        return -1;
    m_owned.reset(size_t(m_dataLength) + 1024);
    char pair[1024];
    snprintf(pair, sizeof pair, "%s=%s&", "filename", filename);
    m_owned.append(pair);
    snprintf(pair, sizeof pair, "%s=%u&", "count", m_dataLength);
    m_owned.append(pair);
    m_owned.append("data=");
    if (m_ownedData.held())
        m_owned.append(m_ownedData.get());
    return 0;
}

int CFLSaveMCaliInfoRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    CuFieldSet fs;
    fs.add("filename", filename);
    fs.add("count", m_dataLength);
    std::string data;
    const char* p = text;
    const char* end = text + strnlen(text, length);
    for (int piece = 0; piece < 3 && p < end; ++piece) {
        const char* amp = piece < 2 ? protocol_text::findByte(p, end, '&') : nullptr;
        const char* stop = amp ? amp : end;
        const char* eq = protocol_text::findByte(p, stop, '=');
        if (eq) {
            const char* kb = p;
            const char* ke = eq;
            protocol_text::trimRange(kb, ke);
            std::string key(kb, size_t(ke - kb));
            std::string value(eq + 1, size_t(stop - eq - 1));
            if (key == "data")
                data = value;
            else if (const CuField* f = fs.find(key.c_str()))
                CuFieldSet::assign(*f, value.c_str());
        }
        if (!amp || amp + 1 >= end || amp[1] == '&')
            break;
        p = amp + 1;
    }
    m_ownedData.reset(size_t(length) + 1);
    if (length > 0)
        m_ownedData.appendBytes(data.data(), std::min(data.size(), size_t(length) - 1));
    return 0;
}

CFLLoadMCaliInfoRequest::CFLLoadMCaliInfoRequest() : CuKvRequest(2043, 384, 512) {}

void CFLLoadMCaliInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("filename", filename);
}

int CFLLoadMCaliInfoResponse::buildBody()
{
    if (m_dataLength != 0 && !m_ownedData.held())
        return -1;
    m_owned.reset(size_t(m_dataLength) + 1024);
    char pair[1024];
    snprintf(pair, sizeof pair, "%s=%u&", "size", m_dataLength);
    m_owned.append(pair);
    m_owned.append("xml=");
    if (m_ownedData.held())
        m_owned.append(m_ownedData.get());
    return 0;
}

int CFLLoadMCaliInfoResponse::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    std::string xml;
    CuFieldSet fs;
    fs.add("size", m_dataLength);
    fs.add("xml", xml);
    CuKvCodec::read(text, strnlen(text, length), size_t(length) + 1, fs);
    m_ownedData.reset(size_t(length) + 1);
    if (length > 0)
        m_ownedData.appendBytes(xml.data(), std::min(xml.size(), size_t(length) - 1));
    return 0;
}

int CFLMCaliInfoNotifyRequest::write(UrlHelper& url)
{
    return url.setString("_filename", _filename);
}

void CFLMCaliInfoNotifyRequest::read(UrlHelper& url)
{
    url.getStringTo("_filename", _filename, sizeof _filename);
}
