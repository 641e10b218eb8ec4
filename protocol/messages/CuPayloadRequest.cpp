#include "protocol/messages/CuPayloadRequest.h"

#include "protocol/messages/CuTailPairs.h"

int CuPayloadRequest::buildBody()
{
    CuFieldSet fs;
    bindPairs(fs);
    return CuTailPairs::write(m_body, fs, m_dataKey, m_dataLength, m_data);
}
