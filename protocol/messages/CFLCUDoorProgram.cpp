#include "protocol/messages/CFLCUDoorProgram.h"

CFLCUDoorProgramResponse::CFLCUDoorProgramResponse() : CuEmptyAnswer(135, true) {}

CFLCUDoorProgramRequest::CFLCUDoorProgramRequest() : CuTimedDeviceRequest(135, "DoorProgram") {}
