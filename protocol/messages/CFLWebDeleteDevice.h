#pragma once
// "deleteDevice" (367): cascades a deleted device to the web server by its code.
#include "protocol/messages/SsWebMessage.h"

class CFLWebDeleteDeviceRequest : public SsWebCodeRequest {
public:
    CFLWebDeleteDeviceRequest()
        : SsWebCodeRequest(OP_deleteDevice, "/admin/cascade_deleteDev.action", "deviceCode", deviceCode, false)
    {
    }

    char deviceCode[4096] = {0};
};

using CFLWebDeleteDeviceResponse = CuMessageOf<SsWebResponse, OP_deleteDevice>;
