#include "protocol/messages/CFLCUEnvReport.h"

CFLCUEnvReportRequest::CFLCUEnvReportRequest() : CuKvRequest(OP_cuEnvReport, 4224, 4224) {}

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
