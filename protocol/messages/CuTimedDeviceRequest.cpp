#include "protocol/messages/CuTimedDeviceRequest.h"

#include "protocol/XmlCursor.h"
#include "protocol/messages/CuCursorFields.h"

CuElementRequest::CuElementRequest(uint32_t operation, const char* node) : m_node(node)
{
    setOperation(operation);
    setMethodCode(HTTP_METHOD_POST);
}

int CuElementRequest::writeParams(XmlCursor& c)
{
    return params(c, true);
}

int CuElementRequest::readParams(XmlCursor& c)
{
    return params(c, false);
}

int CuElementRequest::params(XmlCursor& c, bool write)
{
    CuFieldSet fs;
    bind(fs);
    if (write) {
        c.addNode(m_node);
        CuCursorFields::writeElems(c, fs);
    } else {
        c.intoNode(m_node);
        CuCursorFields::readElems(c, fs);
    }
    c.outOfNode();
    return 0;
}

void CuTimedDeviceRequest::bind(CuFieldSet& fs)
{
    fs.add("UserId", UserId, CuRequired);
    fs.add("DeviceId", DeviceId, CuRequired);
    fs.add("Type", Type, CuRequired);
    fs.add("StartTime", StartTime, CuRequired);
    fs.add("EndTime", EndTime, CuRequired);
}
