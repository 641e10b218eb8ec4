#include "protocol/messages/CuUrlResponse.h"

#include "protocol/CFLOperationTable.h"
#include "protocol/UrlHelper.h"
#include "protocol/messages/CuHelperCodec.h"
#include "qbx/DPrintLog.h"

CuUrlResponse::CuUrlResponse(uint32_t op)
{
    setOperation(op);
    setMethodCode(HTTP_METHOD_POST);
}

int CuUrlResponse::encode()
{
    UrlHelper url;
    CuFieldSet fs;
    bind(fs);
    if (CuHelperCodec::write(fs, url) != 0) {
        QBX_ERROR("messages", "%s answer not written: a value holds a reserved character", CFLOperationNameOf(operation()));
        return -1;
    }
    CuFamily::setUrlBody(*this, url);
    return encodeResponse();
}

int CuUrlResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    UrlHelper url;
    url.parse(body(), size_t(bodyLength()));
    CuFieldSet fs;
    bind(fs);
    CuHelperCodec::read(url, fs);
    return rc;
}
