#include "protocol/CFLLargeMessageRequest.h"

int CFLLargeMessageRequest::encode()
{
    int n = largeBodyLength();
    setContentTypeCode(HTTP_CT_OCTET_STREAM);
    setContentLength(n);
    if (n > 0 && n < kLargeBodyThreshold)
        setBody(largeBody(), n);
    return encodeRequest();
}
