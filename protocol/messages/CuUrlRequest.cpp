#include "protocol/messages/CuUrlRequest.h"

#include "protocol/UrlHelper.h"
#include "protocol/messages/CuHelperCodec.h"
#include "protocol/CFLOperationTable.h"
#include "qbx/DPrintLog.h"

CuUrlRequest::CuUrlRequest(uint32_t op, CuShortBody shortResult) : m_shortResult(shortResult)
{
    setOperation(op);
    setMethodCode(HTTP_METHOD_POST);
}

int CuUrlRequest::encode()
{
    UrlHelper url;
    CuFieldSet fs;
    bind(fs);
    if (CuHelperCodec::write(fs, url) != 0) {
        QBX_ERROR("messages", "%s request not written: a value holds a reserved character", CFLOperationNameOf(operation()));
        return -1;
    }
    CuFamily::setUrlBody(*this, url);
    return encodeRequest();
}

int CuUrlRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CuFamily::checkOf(m_shortResult), m_shortResult);
    if (rc < 0)
        return rc;
    UrlHelper url;
    url.parse(body(), size_t(bodyLength()));
    CuFieldSet fs;
    bind(fs);
    CuHelperCodec::read(url, fs);
    return rc;
}
