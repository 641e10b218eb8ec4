#include "protocol/messages/CuMessage.h"

#include "qbx/DStr.h"

namespace CuFamily {

int finish(HTTPCommon& h, int contentType, int length, bool /*request*/)
{
    if (contentType != HTTP_CT_NONE)
        h.setContentTypeCode(contentType);
    h.setBodyLength(length);
    h.setContentLength(length);
    return h.encode() ? 0 : -1;
}

int decodeHead(CFLMessage& m, const char* text, int length, int shortResult)
{
    HTTPCommon& h = m.http();
    int rc = h.decode(text, length);
    if (rc < 0)
        return -1;
    int cl = h.contentLength();
    if (cl > 0 && h.bodyLength() < cl) {
        if (shortResult == CuShortWait) {
            if (cl < CFLMessage::kLargeBodyThreshold)
                return -2;
        } else {
            return -1;
        }
    }
    return rc;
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
    if (n < 0 || buildUri() < 0)
        return -1;
    return CuFamily::finish(*this, HTTP_CT_OCTET_STREAM, n, true);
}

int CuEmptyRequest::decode(const char* text, int length)
{
    int rc = CuFamily::decodeHead(*this, text, length, CuShortFails);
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
    return http().encode() ? 0 : -1;
}

int CuSeparateRequest::decode(const char* text, int length)
{
    return CuFamily::decodeHead(*this, text, length, CuShortWait);
}

CuSeparateResponse::CuSeparateResponse(uint32_t op)
{
    setOperation(op);
}

int CuSeparateResponse::encode()
{
    return http().encode() ? 0 : -1;
}

int CuSeparateResponse::decode(const char* text, int length)
{
    return CuFamily::decodeHead(*this, text, length, CuShortWait);
}
