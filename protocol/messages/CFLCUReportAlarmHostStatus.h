#pragma once
// "CU_ReportAlarmHostStatus" (2165): a server reports the status of an
// alarm-host channel.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUReportAlarmHostStatusRequest : public CuKvRequest<CFLCUReportAlarmHostStatusRequest> {
public:
    CFLCUReportAlarmHostStatusRequest();
    void bind(CuFieldSet& fs);

    char deviceId[64] = {0};
    uint32_t channel = 0;
    uint32_t status = 0;
    uint32_t time = 0;
};
