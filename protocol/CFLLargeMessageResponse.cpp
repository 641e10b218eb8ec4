#include "protocol/CFLLargeMessageResponse.h"

int CFLLargeMessageResponse::buildBody()
{
    return m_large.build([this](XmlCursor& c) { return writeParams(c); });
}

int CFLLargeMessageResponse::parseBody(const char* body, int length)
{
    return m_large.parse(body, length, [this](XmlCursor& c) { return readParams(c); });
}

int CFLLargeMessageResponse::encode()
{
    return encodeResponse();
}

int CFLLargeMessageResponse::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_SHORT, -2);
}
