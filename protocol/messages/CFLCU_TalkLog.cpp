#include "protocol/messages/CFLCU_TalkLog.h"

#include <cstring>

CFLCU_TalkLogRequest::CFLCU_TalkLogRequest()
{
    setOperation(OP_CU_TalkLog);
    setMethodCode(HTTP_METHOD_POST);
}

void CFLCU_TalkLogRequest::setText(const std::string& text)
{
    m_textLength = text.size() < size_t(HTTPCommon::kBodySize) ? int(text.size()) : 0;
    memcpy(bodyBuffer(), text.data(), size_t(m_textLength));
    bodyBuffer()[m_textLength] = '\0';
}

int CFLCU_TalkLogRequest::encode()
{
    CuFamily::setBody(*this, HTTP_CT_NONE, m_textLength);
    return encodeRequest();
}

int CFLCU_TalkLogRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_FULL, -1);
}
