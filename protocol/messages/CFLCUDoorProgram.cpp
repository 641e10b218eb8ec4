#include "protocol/messages/CFLCUDoorProgram.h"

#include "protocol/XmlCursor.h"

CFLCUDoorProgramResponse::CFLCUDoorProgramResponse() : CuEmptyAnswer(135, true) {}

CFLCUDoorProgramRequest::CFLCUDoorProgramRequest()
{
    setOperation(135);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUDoorProgramRequest::writeParams(XmlCursor& c)
{
    c.addNode("DoorProgram");
    c.setUInt("UserId", UserId);
    c.setString("DeviceId", DeviceId);
    c.setUInt("Type", Type);
    c.setUInt("StartTime", StartTime);
    c.setUInt("EndTime", EndTime);
    c.outOfNode();
    return 0;
}

int CFLCUDoorProgramRequest::readParams(XmlCursor& c)
{
    c.intoNode("DoorProgram");
    UserId = c.getUInt("UserId");
    c.getStringTo("DeviceId", DeviceId, sizeof DeviceId);
    Type = c.getUInt("Type");
    StartTime = c.getUInt("StartTime");
    EndTime = c.getUInt("EndTime");
    c.outOfNode();
    return 0;
}
