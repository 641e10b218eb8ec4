#pragma once
// "CU_GetMenuTool" (2056): the menu and navigation tools. The request is its
// URI only; the answer's XML body is read by the receiver.
#include "protocol/messages/CuMessage.h"

class CFLCU_GetMenuToolRequest : public CuNoBodyRequest {
public:
    CFLCU_GetMenuToolRequest() : CuNoBodyRequest(2056, HTTP_CT_NONE) {}
};

class CFLCU_GetMenuToolResponse : public CuNoBodyResponse {
public:
    CFLCU_GetMenuToolResponse() : CuNoBodyResponse(2056) {}
};
