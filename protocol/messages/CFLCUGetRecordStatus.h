#pragma once
// "cuGetRecordStatus" (157): the days of a month that have recordings ("day": numbers joined by ",").
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetRecordStatusRequest : public CuKvRequest<CFLCUGetRecordStatusRequest> {
public:
    CFLCUGetRecordStatusRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t channelno = 0;
    uint32_t type = 0;
    char data[10] = {0};
};

class CFLCUGetRecordStatusResponse : public CuXmlResponse<CFLCUGetRecordStatusResponse> {
public:
    CFLCUGetRecordStatusResponse();
    void bind(CuFieldSet& fs);

    char day[128] = {0};
};
