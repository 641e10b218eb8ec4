#include "protocol/messages/SsMessage.h"

#include <cstring>

namespace {

// A fixed body as the sender left it: content type 1, and the length of its
// text when no Content-Length was set.
void keepBody(HTTPCommon& h, int contentType)
{
    h.setContentTypeCode(contentType);
    if (h.contentLength() <= 0) {
        int n = (int)strnlen(h.bodyBuffer(), HTTPCommon::kBodySize);
        h.setBodyLength(n);
        h.setContentLength(n);
    }
}

} // namespace

SsUselessRequest::SsUselessRequest(uint32_t op)
{
    setOperation(op);
    setMethodCode(HTTP_METHOD_POST);
}

int SsUselessRequest::encode()
{
    if (CuFamily::writeUselessXml(*this, useless()) != 0)
        return -1;
    return HTTPCommon::encode() ? 0 : -1;
}

int SsUselessRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    TiXmlDocument doc;
    const TiXmlElement* b = CuXmlCodec::parseBody(doc, body(), (size_t)bodyLength());
    if (!b)
        return -1;
    char u[CFLMessage::kUselessSize];
    cuCopyText(u, sizeof u, useless());
    CuFieldSet fs;
    fs.text("useless", u, sizeof u, CuRequired);
    int r = CuXmlCodec::readFields(b, fs);
    setUseless(u);
    return r < 0 ? -1 : rc;
}

SsListRequest::SsListRequest(uint32_t op, int contentType) : m_contentType(contentType)
{
    setOperation(op);
    setMethodCode(HTTP_METHOD_POST);
}

int SsListRequest::encode()
{
    keepBody(*this, m_contentType);
    return encodeRequest();
}

int SsListRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_SHORT, -2);
}

SsListResponse::SsListResponse(uint32_t op)
{
    setOperation(op);
}

int SsListResponse::encode()
{
    keepBody(*this, HTTP_CT_TEXT_XML);
    return encodeResponse();
}

int SsListResponse::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_SHORT, -2);
}
