#pragma once
// "queryFTPConfig" (371): the FTP target of a picture type. The answer is
// key=value ("url", "username", "userpsw", "picType"); "userpsw" is the FTP
// password and is never logged.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryFTPConfigRequest : public CuKvRequest<CFLCUQueryFTPConfigRequest> {
public:
    CFLCUQueryFTPConfigRequest();
    void bind(CuFieldSet& fs);
    // A body without "picType" reads 0.
    int decode(const char* text, int length) override;

    uint32_t picType = 0;
};

class CFLCUQueryFTPConfigResponse : public CFLMessageResponse {
public:
    CFLCUQueryFTPConfigResponse();
    void bind(CuFieldSet& fs);
    int encode() override;
    // -2 while a body under 8192 bytes is incomplete; a body without
    // "picType" reads 0.
    int decode(const char* text, int length) override;

    uint32_t picType = 0;
    char url[1024] = {0};
    char username[64] = {0};
    char userpsw[64] = {0};
};
