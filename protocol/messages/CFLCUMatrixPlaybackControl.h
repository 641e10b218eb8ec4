#pragma once
// "cfl_matrixplaypack" (2147): the playback speed and port of a wall
// decoder. The client sends it without waiting for an answer; the server
// sends it too, read into the same fields.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUMatrixPlaybackControlRequest : public CuKvRequest<CFLCUMatrixPlaybackControlRequest> {
public:
    CFLCUMatrixPlaybackControlRequest();
    void bind(CuFieldSet& fs);

    float speed = 0;
    int32_t port = 0;
    char devid[64] = {0};
};
