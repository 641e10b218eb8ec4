#include "protocol/messages/CFLCUSetElectricNet.h"

#include "protocol/XmlCursor.h"

CFLCUSetElectricNetRequest::CFLCUSetElectricNetRequest()
{
    setOperation(OP_cuSetElectricNet);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUSetElectricNetRequest::writeParams(XmlCursor& c)
{
    c.addNode("SetElectricNet");
    c.setUInt("UserId", UserId);
    c.setString("DeviceId", DeviceId);
    c.setUInt("Type", Type);
    c.setUInt("StartTime", StartTime);
    c.setUInt("EndTime", EndTime);
    c.setUInt("ChnlId", ChnlId);
    c.outOfNode();
    return 0;
}

int CFLCUSetElectricNetRequest::readParams(XmlCursor& c)
{
    c.intoNode("SetElectricNet");
    UserId = c.getUInt("UserId");
    c.getStringTo("DeviceId", DeviceId, sizeof DeviceId);
    Type = c.getUInt("Type");
    StartTime = c.getUInt("StartTime");
    EndTime = c.getUInt("EndTime");
    if (c.hasNode("ChnlId"))
        ChnlId = c.getUInt("ChnlId");
    c.outOfNode();
    return 0;
}
