#include "protocol/messages/CFLNotifyPtsList.h"

#include <cstring>
#include <string>

#include "qbx/DStr.h"

CFLNotifyPtsListRequest::CFLNotifyPtsListRequest()
{
    setOperation(OP_funNotifyPtsList);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLNotifyPtsListRequest::encode()
{
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, (int)strnlen(bodyBuffer(), HTTPCommon::kBodySize));
    return encodeRequest();
}

int CFLNotifyPtsListRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_FULL, -1);
}

void CFLNotifyPtsListRequest::setXml(uint32_t length, const char* text)
{
    m_xml.clear();
    size = 0;
    if (text && length > 0) {
        m_xml.set(text, length);
        size = length;
    }
}

int CFLNotifyPtsListRequest::buildBody()
{
    if (size != 0 && !m_xml.held())
        return -1;
    m_body.reset((size_t)size + 1024);
    char line[1024];
    qbx::DStr::sprintf_x(line, sizeof line, "%s=%u&", "size", size);
    m_body.append(line);
    m_body.append("xml");
    m_body.append("=");
    if (m_xml.held())
        m_body.append(m_xml.get());
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}

int CFLNotifyPtsListRequest::parseBody(const char* text, uint32_t capacity)
{
    if (!text || capacity == 0)
        return -1;
    m_xml.reset(capacity);
    std::string xml;
    CuFieldSet fs;
    fs.add("size", size);
    fs.add("xml", xml);
    CuKvCodec::read(text, strlen(text), capacity, fs);
    memcpy(m_xml.data(), xml.data(), xml.size() < capacity ? xml.size() : capacity - 1);
    return 0;
}

CFLNotifyPtsListResponse::CFLNotifyPtsListResponse() : CuXmlResponse(OP_funNotifyPtsList) {}

void CFLNotifyPtsListResponse::bind(CuFieldSet& fs)
{
    fs.add("result", result, CuRequired);
}
