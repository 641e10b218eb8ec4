#include "protocol/messages/CFLReportRunningStat.h"

#include "protocol/XmlCursor.h"

CFLReportRunningStatRequest::CFLReportRunningStatRequest()
{
    setOperation(OP_funReportRunningStat);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLReportRunningStatRequest::writeParams(XmlCursor& c)
{
    c.addNode("info");
    c.setInt("id", id);
    c.setInt("type", type);
    c.setUInt("time", time);
    c.setInt("format", format);
    c.outOfNode();
    return 0;
}

int CFLReportRunningStatRequest::readParams(XmlCursor& c)
{
    c.intoNode("info");
    id = c.getInt("id");
    type = c.getInt("type");
    time = c.getUInt("time");
    format = c.getInt("format");
    c.outOfNode();
    return 0;
}
