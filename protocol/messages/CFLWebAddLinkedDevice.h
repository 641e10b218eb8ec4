#pragma once
// "webAddLinkedDev" (2018): cascades a linked device to the web server; the XML text travels
// as "xmlInfo" in a body built apart.
#include "protocol/messages/SsWebMessage.h"

class CFLWebAddLinkedDeviceRequest : public SsWebDataRequest {
public:
    CFLWebAddLinkedDeviceRequest() : SsWebDataRequest(OP_webAddLinkedDev, "/admin/cascade_addLinkedDev.action", true) {}
};

using CFLWebAddLinkedDeviceResponse = CuMessageOf<SsWebResponse, OP_webAddLinkedDev>;
