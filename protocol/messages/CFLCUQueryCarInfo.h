#pragma once
// "cuQueryCarInfo" (161): the holder record of a card.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryCarInfoRequest : public CuKvRequest<CFLCUQueryCarInfoRequest> {
public:
    CFLCUQueryCarInfoRequest();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
};

class CFLCUQueryCarInfoResponse : public CuXmlResponse<CFLCUQueryCarInfoResponse> {
public:
    CFLCUQueryCarInfoResponse();
    void bind(CuFieldSet& fs);

    char name[64] = {0};
    uint32_t gender = 0;
    char department[64] = {0};
    char mobile[64] = {0};
    char phone[64] = {0};
    char remark[1024] = {0};
    char url[1024] = {0};
    char identification[64] = {0};
    char addr[128] = {0};
    char position[128] = {0};
};
