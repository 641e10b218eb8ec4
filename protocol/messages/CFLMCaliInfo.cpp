#include "protocol/messages/CFLMCaliInfo.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "protocol/messages/CuTailPairs.h"

void CuMCaliData::setData(const char* data, uint32_t length)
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
    CuTailPairs::read(text, length, 3, "data", fs, data);
    CuTailPairs::keep(m_ownedData, data, length);
    return 0;
}

CFLLoadMCaliInfoRequest::CFLLoadMCaliInfoRequest() : CuKvRequest(OP_LoadMCaliInfo, 384, 512) {}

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
    CuTailPairs::keep(m_ownedData, xml, length);
    return 0;
}

void CFLMCaliInfoNotifyRequest::bind(CuFieldSet& fs)
{
    fs.add("_filename", _filename);
}
