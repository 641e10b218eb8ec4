#include "protocol/CFLLargeMessageResponse.h"

int CFLLargeMessageResponse::encode()
{
    return encodeResponse();
}
