#pragma once
// "getRecordStatus" (158): the days with recordings of a channel in a span;
// the "useless" pair is written and never read.
#include <cstdint>

#include "protocol/messages/CuDeviceAccess.h"
#include "protocol/messages/CuMessage.h"

class CFLGetRecordStatusRequest : public CuKvRequest<CFLGetRecordStatusRequest>, public CuDeviceAccess {
public:
    CFLGetRecordStatusRequest();
    int encode() override;
    void bind(CuFieldSet& fs);

    uint32_t type = 0;
    char id[64] = {0};
    uint32_t channelno = 0;
    uint32_t begintime = 0;
    uint32_t endtime = 0;
    char _streamIds[512] = {0};

private:
    bool m_encoding = false;
};

// "day" optional.
class CFLGetRecordStatusResponse : public CuXmlResponse<CFLGetRecordStatusResponse> {
public:
    CFLGetRecordStatusResponse();
    void bind(CuFieldSet& fs);

    char day[128] = {0};
};
