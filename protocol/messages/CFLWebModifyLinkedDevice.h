#pragma once
// "webModifyLinkedDev" (2019): cascades a changed linked device to the web server; the XML text travels
// as "xmlInfo" in a body built apart.
#include "protocol/messages/SsWebMessage.h"

class CFLWebModifyLinkedDeviceRequest : public SsWebDataRequest {
public:
    CFLWebModifyLinkedDeviceRequest()
        : SsWebDataRequest(OP_webModifyLinkedDev, "/admin/cascade_modifyLinkedDev.action", true)
    {
    }
};

using CFLWebModifyLinkedDeviceResponse = CuMessageOf<SsWebResponse, OP_webModifyLinkedDev>;
