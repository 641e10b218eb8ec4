#pragma once
// "addDevice" (363): cascades a device to the web server; the XML text travels
// as "xmlInfo" in a body built apart.
#include "protocol/messages/SsWebMessage.h"

class CFLWebAddDeviceRequest : public SsWebDataRequest {
public:
    CFLWebAddDeviceRequest() : SsWebDataRequest(OP_addDevice, "/admin/cascade_addDev.action", true) {}
};

using CFLWebAddDeviceResponse = CuMessageOf<SsWebResponse, OP_addDevice>;
