#include "protocol/messages/CFLSendResource.h"

#include <cstring>

CFLSendResourceRequest::CFLSendResourceRequest()
{
    setMethodCode(HTTP_METHOD_POST);
    setOperation(OP_SendResource);
}

int CFLSendResourceRequest::encode()
{
    setContentTypeCode(HTTP_CT_OCTET_STREAM);
    setContentLength(static_cast<int>(strnlen(body(), kBodySize)));
    return encodeRequest();
}
