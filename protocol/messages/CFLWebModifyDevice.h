#pragma once
// "modifyDevice" (366): cascades a changed device to the web server; the XML text travels
// as "xmlInfo" in a body built apart.
#include "protocol/messages/SsWebMessage.h"

class CFLWebModifyDeviceRequest : public SsWebDataRequest {
public:
    CFLWebModifyDeviceRequest() : SsWebDataRequest(OP_modifyDevice, "/admin/cascade_modifyDev.action", true) {}
};

using CFLWebModifyDeviceResponse = CuMessageOf<SsWebResponse, OP_modifyDevice>;
