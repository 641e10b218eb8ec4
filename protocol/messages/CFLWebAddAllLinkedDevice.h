#pragma once
// "webAddAllLinkedDev" (2017): cascades all linked devices to the web server; the XML text travels
// as "xmlInfo" in a body built apart.
#include "protocol/messages/SsWebMessage.h"

class CFLWebAddAllLinkedDeviceRequest : public SsWebDataRequest {
public:
    CFLWebAddAllLinkedDeviceRequest()
        : SsWebDataRequest(OP_webAddAllLinkedDev, "/admin/cascade_addAllLinkedDev.action", false)
    {
    }
};

using CFLWebAddAllLinkedDeviceResponse = CuMessageOf<SsWebResponse, OP_webAddAllLinkedDev>;
