#include "protocol/messages/CFLCUOperationReport.h"

CFLCUOperationReportRequest::CFLCUOperationReportRequest() : CuKvRequest(OP_cuOperationReport, 4224, 4224) {}

void CFLCUOperationReportRequest::bind(CuFieldSet& fs)
{
    fs.add("userId", userId);
    fs.add("username", username);
    fs.add("ip", ip);
    fs.add("logintime", logintime);
    fs.add("optime", optime);
    fs.add("optype", optype);
    fs.add("opvalue", opvalue);
    fs.add("message", message);
}
