#include "protocol/CFLMessageResponse.h"

CFLMessageResponse::CFLMessageResponse() = default;

int CFLMessageResponse::encodeResponse()
{
    return HTTPCommon::encode() ? 0 : -1;
}

int CFLMessageResponse::parseExtHeader(const char* line)
{
    return parseAsynchHeader(line);
}

int CFLMessageResponse::writeExtHeader()
{
    return writeAsynchHeader(outputBuffer(), kOutputSize);
}
