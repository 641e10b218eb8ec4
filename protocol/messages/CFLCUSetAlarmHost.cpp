#include "protocol/messages/CFLCUSetAlarmHost.h"

#include "protocol/XmlCursor.h"

CFLCUSetAlarmHostResponse::CFLCUSetAlarmHostResponse() : CuEmptyAnswer(134, true) {}

CFLCUSetAlarmHostRequest::CFLCUSetAlarmHostRequest()
{
    setOperation(134);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUSetAlarmHostRequest::writeParams(XmlCursor& c)
{
    c.addNode("SetAlarmHost");
    c.setUInt("UserId", UserId);
    c.setString("DeviceId", DeviceId);
    c.setUInt("Type", Type);
    c.setUInt("StartTime", StartTime);
    c.setUInt("EndTime", EndTime);
    c.outOfNode();
    return 0;
}

int CFLCUSetAlarmHostRequest::readParams(XmlCursor& c)
{
    c.intoNode("SetAlarmHost");
    UserId = c.getUInt("UserId");
    c.getStringTo("DeviceId", DeviceId, sizeof DeviceId);
    Type = c.getUInt("Type");
    StartTime = c.getUInt("StartTime");
    EndTime = c.getUInt("EndTime");
    c.outOfNode();
    return 0;
}
