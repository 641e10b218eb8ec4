#include "protocol/messages/SsWebMessage.h"

#include <cstring>
#include <string>

const char SsWebRequest::kFormType[] = "application/x-www-form-urlencoded;charset=UTF-8";

SsWebRequest::SsWebRequest(uint32_t op, const char* path) : m_path(path)
{
    setOperation(op);
    setMethodCode(HTTP_METHOD_POST);
}

int SsWebRequest::setWebHeader()
{
    std::string uri = std::string("http://") + serverHost() + m_path;
    if (setUri(uri.c_str()) < 0)
        return -1;
    setContentTypeCode(0);
    return setContentTypeString(kFormType);
}

int SsWebRequest::encode()
{
    if (setWebHeader() < 0)
        return -1;
    return HTTPCommon::encode() ? 0 : -1;
}

int SsWebRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_FULL, -1);
}

int SsWebDataRequest::buildBody()
{
    if (m_dataLength != 0 && !m_data.held())
        return -1;
    std::string b = "domainId=" + std::to_string(domainId) + "&sessionId=" + std::to_string(sessionId) + "&";
    if (m_withOrgCode)
        b += std::string("orgCode=") + orgCode + "&";
    b += "xmlInfo=";
    if (m_data.held())
        b += m_data.get();
    m_bodyLength = m_body.keep(b.c_str(), b.size());
    return 0;
}

int SsWebCodeRequest::encode()
{
    if (setWebHeader() < 0)
        return -1;
    std::string b;
    if (m_sessionFirst)
        b = "sessionId=" + std::to_string(sessionId) + "&domainId=" + std::to_string(domainId) + "&";
    else
        b = "domainId=" + std::to_string(domainId) + "&sessionId=" + std::to_string(sessionId) + "&";
    b += std::string(m_codeKey) + "=" + m_code;
    size_t n = b.size() < HTTPCommon::kBodySize - 1 ? b.size() : HTTPCommon::kBodySize - 1;
    memset(bodyBuffer(), 0, HTTPCommon::kBodySize);
    memcpy(bodyBuffer(), b.data(), n);
    setBodyLength((int)n);
    setContentLength((int)n);
    return HTTPCommon::encode() ? 0 : -1;
}

SsWebResponse::SsWebResponse(uint32_t op)
{
    setOperation(op);
}

int SsWebResponse::encode()
{
    return HTTPCommon::encode() ? 0 : -1;
}

int SsWebResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    memset(result, 0, sizeof result);
    if (body())
        cuCopyText(result, sizeof result, std::string(body(), strnlen(body(), (size_t)bodyLength())).c_str());
    return rc;
}
