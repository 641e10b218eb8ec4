#include "protocol/messages/CFLCU_GetMenuTool.h"

CFLCU_GetMenuToolRequest::CFLCU_GetMenuToolRequest()
{
    setOperation(OP_CU_GetMenuTool);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCU_GetMenuToolRequest::encode()
{
    CuFamily::setBody(*this, HTTP_CT_NONE, 0);
    return encodeRequest();
}

int CFLCU_GetMenuToolRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_FULL, -1);
}
