#include "protocol/messages/CFLReportRunningStat.h"

void CFLReportRunningStatRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id, CuRequired);
    fs.add("type", type, CuRequired);
    fs.add("time", time, CuRequired);
    fs.add("format", format, CuRequired);
}
