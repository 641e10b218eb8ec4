#include "protocol/messages/CFLCUGetDeviceByChannelID.h"

#include "protocol/XmlCursor.h"

CFLCUGetDeviceByChannelIDRequest::CFLCUGetDeviceByChannelIDRequest()
{
    setOperation(OP_cuGetDeviceByChannelID);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUGetDeviceByChannelIDRequest::encode()
{
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, 0);
    return encodeRequest();
}

int CFLCUGetDeviceByChannelIDRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_FULL, -1);
}

CFLCUGetDeviceByChannelIDResponse::CFLCUGetDeviceByChannelIDResponse() : CuSeparateResponse(OP_cuGetDeviceByChannelID)
{
}

int CFLCUGetDeviceByChannelIDResponse::parseBody(const char* text, int length, bool skip)
{
    if (!text || length < 0)
        return -1;
    if (skip)
        return 0;
    statuses.clear();
    try {
        XmlCursor c;
        c.loadString(std::string(text, (size_t)length));
        if (!c.hasNode("DevStatus"))
            return -2;
        c.intoNode("DevStatus");
        if (c.hasNode("item")) {
            c.intoNode("item");
            do
                statuses[c.getAttr("Id")] = c.getAttrInt("Status");
            while (c.nextNode("item"));
        }
        return 0;
    } catch (...) {
        return -2;
    }
}
