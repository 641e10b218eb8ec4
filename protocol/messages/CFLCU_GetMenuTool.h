#pragma once
// "CU_GetMenuTool" (2056): the menu and navigation tools. The request is its
// URI only; the answer's XML body is read by the receiver.
#include "protocol/messages/CuMessage.h"

class CFLCU_GetMenuToolRequest : public CFLMessageRequest {
public:
    CFLCU_GetMenuToolRequest();
    int encode() override;
    // -1 for a malformed or short message; no body is read.
    int decode(const char* text, int length) override;
};

class CFLCU_GetMenuToolResponse : public CuNoBodyResponse {
public:
    CFLCU_GetMenuToolResponse() : CuNoBodyResponse(OP_CU_GetMenuTool) {}
};
