#include "protocol/messages/CuDataRequest.h"

void CuDataRequest::keepData(const char* bytes, size_t length)
{
    count = m_data.keep(bytes, length);
}
