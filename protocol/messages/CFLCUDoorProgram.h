#pragma once
// "cuDoorProgram" (135): a command for a door or road-gate channel, as a large body with "DoorProgram".
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/CFLLargeMessageRequest.h"

class CFLCUDoorProgramResponse : public CuEmptyAnswer {
public:
    CFLCUDoorProgramResponse();
};

// Large request: "Params" holds "DoorProgram" with the setting.
class CFLCUDoorProgramRequest : public CFLLargeMessageRequest {
public:
    CFLCUDoorProgramRequest();

    uint32_t UserId = 0;
    char DeviceId[64] = {0};
    uint32_t Type = 0;
    uint32_t StartTime = 0;
    uint32_t EndTime = 0;

protected:
    int writeParams(XmlCursor& c) override;
    int readParams(XmlCursor& c) override;
};
