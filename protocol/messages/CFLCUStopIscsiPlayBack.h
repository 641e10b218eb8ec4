#pragma once
// "cuStopIscsiPlayback" (348): ends an iSCSI playback.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStopIscsiPlayBackRequest : public CuKvRequest<CFLCUStopIscsiPlayBackRequest> {
public:
    CFLCUStopIscsiPlayBackRequest();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};

using CFLCUStopIscsiPlayBackResponse = CuEmptyResponseOf<OP_cuStopIscsiPlayback>;
