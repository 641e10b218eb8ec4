#include "protocol/messages/CuTimedDeviceRequest.h"

#include "protocol/XmlCursor.h"

CuTimedDeviceRequest::CuTimedDeviceRequest(uint32_t operation, const char* node) : m_node(node)
{
    setOperation(operation);
    setMethodCode(HTTP_METHOD_POST);
}

int CuTimedDeviceRequest::writeParams(XmlCursor& c)
{
    c.addNode(m_node);
    c.setUInt("UserId", UserId);
    c.setString("DeviceId", DeviceId);
    c.setUInt("Type", Type);
    c.setUInt("StartTime", StartTime);
    c.setUInt("EndTime", EndTime);
    c.outOfNode();
    return 0;
}

int CuTimedDeviceRequest::readParams(XmlCursor& c)
{
    c.intoNode(m_node);
    UserId = c.getUInt("UserId");
    c.getStringTo("DeviceId", DeviceId, sizeof DeviceId);
    Type = c.getUInt("Type");
    StartTime = c.getUInt("StartTime");
    EndTime = c.getUInt("EndTime");
    c.outOfNode();
    return 0;
}
