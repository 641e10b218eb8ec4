#include "protocol/messages/CFLCUReportAlarmHostStatus.h"

CFLCUReportAlarmHostStatusRequest::CFLCUReportAlarmHostStatusRequest()
    : CuKvRequest(OP_CU_ReportAlarmHostStatus, 256, 256)
{
}

void CFLCUReportAlarmHostStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("deviceId", deviceId);
    fs.add("channel", channel);
    fs.add("status", status);
    fs.add("time", time);
}
