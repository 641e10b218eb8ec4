#pragma once
// "cuDoorProgram" (135): a command for a door or road-gate channel, as a large body with "DoorProgram".
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuTimedDeviceRequest.h"

class CFLCUDoorProgramResponse : public CuEmptyAnswer {
public:
    CFLCUDoorProgramResponse();
};

// Large request: "Params" holds "DoorProgram" with the setting.
class CFLCUDoorProgramRequest : public CuTimedDeviceRequest {
public:
    CFLCUDoorProgramRequest();
};
