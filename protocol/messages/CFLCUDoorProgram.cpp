#include "protocol/messages/CFLCUDoorProgram.h"

CFLCUDoorProgramResponse::CFLCUDoorProgramResponse() : CuEmptyAnswer(OP_cuDoorProgram, true) {}

CFLCUDoorProgramRequest::CFLCUDoorProgramRequest() : CuTimedDeviceRequest(OP_cuDoorProgram, "DoorProgram") {}
