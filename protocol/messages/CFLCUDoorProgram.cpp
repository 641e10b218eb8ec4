#include "protocol/messages/CFLCUDoorProgram.h"

CFLCUDoorProgramRequest::CFLCUDoorProgramRequest() : CuTimedDeviceRequest(OP_cuDoorProgram, "DoorProgram") {}
