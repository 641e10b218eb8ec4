#pragma once
#include "protocol/messages/CFLAlarmKvRequest.h"
#include "protocol/messages/CFLEmptyXmlResponse.h"

// "NotifyReportAlarmClose" 315: the request has an empty body.
class CFLNotifyReportAlarmCloseRequest : public CFLAlarmKvRequest<CFLNotifyReportAlarmCloseRequest> {
public:
    CFLNotifyReportAlarmCloseRequest() : CFLAlarmKvRequest(315) {}
    void bind(CuFieldSet&) {}
};

class CFLNotifyReportAlarmCloseResponse : public CFLEmptyXmlResponse {
public:
    CFLNotifyReportAlarmCloseResponse() : CFLEmptyXmlResponse(315, CFL_CHECK_FULL) {}
};
