#pragma once
// "cuVideoWallRecord" (2226): start or stop recording a camera shown on the wall.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUVideoWallRecordRequest : public CuKvRequest<CFLCUVideoWallRecordRequest> {
public:
    CFLCUVideoWallRecordRequest();
    void bind(CuFieldSet& fs);

    int32_t recordFlag = 0;
    char cameraId[64] = {0};
    char devId[64] = {0};
    int32_t subStream = 0;
    int32_t duration = 0;
    int32_t type = 0;
};
