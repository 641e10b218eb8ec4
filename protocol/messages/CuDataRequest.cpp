#include "protocol/messages/CuDataRequest.h"

void CuDataRequest::keepData(const char* bytes, size_t length)
{
    m_data.clear();
    count = 0;
    if (bytes && length) {
        m_data.set(bytes, length);
        count = (uint32_t)length;
    }
}
