#pragma once
// "cuQueryFile" (97): the LAN and WAN addresses of a file.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryFileRequest : public CuKvRequest<CFLCUQueryFileRequest> {
public:
    CFLCUQueryFileRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
};

class CFLCUQueryFileResponse : public CuXmlResponse<CFLCUQueryFileResponse> {
public:
    CFLCUQueryFileResponse();
    void bind(CuFieldSet& fs);

    char lanUrl[1024] = {0};
    char wanUrl[1024] = {0};
};
