#pragma once
// "webDeleteLinkedDev" (2020): cascades a deleted linked device to the web server; the XML text travels
// as "xmlInfo" in a body built apart.
#include "protocol/messages/SsWebMessage.h"

class CFLWebDeleteLinkedDeviceRequest : public SsWebDataRequest {
public:
    CFLWebDeleteLinkedDeviceRequest()
        : SsWebDataRequest(OP_webDeleteLinkedDev, "/admin/cascade_deleteLinkedDev.action", true)
    {
    }
};

using CFLWebDeleteLinkedDeviceResponse = CuMessageOf<SsWebResponse, OP_webDeleteLinkedDev>;
