#pragma once
// "cuDoorProgram" (135): a command for a door or road-gate channel, as a large body with "DoorProgram".
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuTimedDeviceRequest.h"

using CFLCUDoorProgramResponse = CuEmptyResponseOf<OP_cuDoorProgram>;

// Large request: "Params" holds "DoorProgram" with the setting.
class CFLCUDoorProgramRequest : public CuTimedDeviceRequest {
public:
    CFLCUDoorProgramRequest();
};
