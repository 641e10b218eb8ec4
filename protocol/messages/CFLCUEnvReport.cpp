#include "protocol/messages/CFLCUEnvReport.h"

CFLCUEnvReportRequest::CFLCUEnvReportRequest() : CuKvRequest(132, 4224, 4224) {}

void CFLCUEnvReportRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("devtype", devtype);
    fs.add("subType", subType);
    fs.add("dataType", dataType);
    fs.add("length", length);
    fs.add("time", time);
    fs.add("message", message);
}

CFLCUEnvReportResponse::CFLCUEnvReportResponse() : CuEmptyAnswer(132, true) {}
