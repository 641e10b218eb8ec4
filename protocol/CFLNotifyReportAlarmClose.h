#pragma once
#include "protocol/CFLAlarmKv.h"
#include "protocol/CFLEmptyXmlResponse.h"

// "NotifyReportAlarmClose" 315: the request has an empty body.
class CFLNotifyReportAlarmCloseRequest : public CFLAlarmKvRequest {
public:
    CFLNotifyReportAlarmCloseRequest() : CFLAlarmKvRequest(OP_NotifyReportAlarmClose) {}

protected:
    void writeFields(CFLAlarmKvWriter&) override {}
    void field(const std::string&, const std::string&) override {}
};

class CFLNotifyReportAlarmCloseResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyReportAlarmCloseResponse() : CFLEmptyXmlResponse(OP_NotifyReportAlarmClose, CFL_CHECK_FULL) {}
};
