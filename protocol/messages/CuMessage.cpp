#include "protocol/messages/CuMessage.h"

#include <cstring>

#include "protocol/CFLOperationTable.h"
#include "protocol/UrlHelper.h"
#include "protocol/messages/CuHelperCodec.h"
#include "protocol/messages/CuKvEntries.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"

namespace CuFamily {

void setBody(HTTPCommon& h, int contentType, int length)
{
    if (contentType != HTTP_CT_NONE)
        h.setContentTypeCode(contentType);
    h.setBodyLength(length);
    h.setContentLength(length);
}

void setUrlBody(HTTPCommon& h, UrlHelper& u)
{
    char* b = h.bodyBuffer();
    memset(b, 0, HTTPCommon::kBodySize);
    u.write(b, HTTPCommon::kBodySize);
    setBody(h, HTTP_CT_OCTET_STREAM, (int)strlen(b));
}

int writeUrlFields(HTTPCommon& h, uint32_t op, const CuFieldSet& fs, const char* what)
{
    UrlHelper url;
    if (CuHelperCodec::write(fs, url) != 0) {
        QBX_ERROR("messages", "%s %s not written: a value holds a reserved character", CFLOperationNameOf(op), what);
        return -1;
    }
    setUrlBody(h, url);
    return 0;
}

void readUrlFields(const HTTPCommon& h, const CuFieldSet& fs)
{
    UrlHelper url;
    url.parse(h.body(), size_t(h.bodyLength()));
    CuHelperCodec::read(url, fs);
}

std::string textOf(const char* t, size_t width)
{
    return std::string(t, cuTextLen(t, width));
}

bool isFailureAnswer(const CFLMessageResponse& m)
{
    int status = m.statusCode();
    return status < 200 || status > 299;
}

bool holdsRequired(const char* body, size_t len, const CuFieldSet& fs)
{
    for (size_t i = 0; i < fs.size(); ++i)
        if ((fs[i].flags & CuRequired) && !CuKvEntries::has(body, len, fs[i].key))
            return false;
    return true;
}

int writeUselessXml(HTTPCommon& h, const char* useless)
{
    char u[CFLMessage::kUselessSize];
    cuCopyText(u, sizeof u, useless);
    CuFieldSet fs;
    fs.text("useless", u, sizeof u);
    CuXmlCodec::Writer w;
    w.add(fs);
    int n = w.print(h.bodyBuffer(), HTTPCommon::kBodySize);
    if (n < 0)
        return -1;
    setBody(h, HTTP_CT_TEXT_XML, n);
    return 0;
}

} // namespace CuFamily

CuEmptyRequest::CuEmptyRequest(uint32_t op)
{
    setOperation(op);
    setMethodCode(HTTP_METHOD_POST);
}

int CuEmptyRequest::encode()
{
    char* b = bodyBuffer();
    memset(b, 0, HTTPCommon::kBodySize);
    int n = qbx::DStr::sprintf_x(b, HTTPCommon::kBodySize, "%s=%s", "useless", useless());
    if (n < 0)
        return -1;
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, n);
    return encodeRequest();
}

int CuEmptyRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    char u[CFLMessage::kUselessSize];
    cuCopyText(u, sizeof u, useless());
    CuFieldSet fs;
    fs.text("useless", u, sizeof u);
    CuKvCodec::search(body(), (size_t)bodyLength(), fs[0]);
    setUseless(u);
    return rc;
}

CuSeparateRequest::CuSeparateRequest(uint32_t op)
{
    setOperation(op);
    setMethodCode(HTTP_METHOD_POST);
}

int CuSeparateRequest::encode()
{
    return HTTPCommon::encode() ? 0 : -1;
}

int CuSeparateRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_SHORT, -2);
}

CuSeparateResponse::CuSeparateResponse(uint32_t op)
{
    setOperation(op);
}

int CuSeparateResponse::encode()
{
    return encodeResponse();
}

int CuSeparateResponse::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_SHORT, -2);
}

CuNoBodyRequest::CuNoBodyRequest(uint32_t op, int contentType) : m_contentType(contentType)
{
    setOperation(op);
    setMethodCode(HTTP_METHOD_POST);
}

int CuNoBodyRequest::encode()
{
    memset(bodyBuffer(), 0, HTTPCommon::kBodySize);
    CuFamily::setBody(*this, m_contentType, 0);
    return encodeRequest();
}

int CuNoBodyRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_FULL, -1);
}

CuNoBodyResponse::CuNoBodyResponse(uint32_t op)
{
    setOperation(op);
}

int CuNoBodyResponse::encode()
{
    memset(bodyBuffer(), 0, HTTPCommon::kBodySize);
    CuFamily::setBody(*this, HTTP_CT_NONE, 0);
    return encodeResponse();
}

int CuNoBodyResponse::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_FULL, -1);
}
