#pragma once
// "addAllDevice" (362): cascades all devices to the web server; the XML text travels
// as "xmlInfo" in a body built apart.
#include "protocol/messages/SsWebMessage.h"

class CFLWebAddAllDeviceRequest : public SsWebDataRequest {
public:
    CFLWebAddAllDeviceRequest() : SsWebDataRequest(OP_addAllDevice, "/admin/cascade_addAllDev.action", false) {}
};

using CFLWebAddAllDeviceResponse = CuMessageOf<SsWebResponse, OP_addAllDevice>;
