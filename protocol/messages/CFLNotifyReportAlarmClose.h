#pragma once
#include "protocol/messages/CFLAlarmKvRequest.h"
#include "protocol/messages/CFLEmptyXmlResponse.h"

// "NotifyReportAlarmClose" 315: the request has an empty body.
class CFLNotifyReportAlarmCloseRequest : public CFLAlarmKvRequest<CFLNotifyReportAlarmCloseRequest> {
public:
    CFLNotifyReportAlarmCloseRequest() : CFLAlarmKvRequest(OP_NotifyReportAlarmClose) {}
    void bind(CuFieldSet&) {}
};

class CFLNotifyReportAlarmCloseResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyReportAlarmCloseResponse() : CFLEmptyXmlResponse(OP_NotifyReportAlarmClose, CFL_CHECK_FULL) {}
};
