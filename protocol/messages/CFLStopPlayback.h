#pragma once
// "stopPlayback" (71): ends a playback session.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLStopPlaybackRequest : public CuKvRequest<CFLStopPlaybackRequest> {
public:
    CFLStopPlaybackRequest();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};

using CFLStopPlaybackResponse = CuEmptyResponseOf<OP_stopPlayback>;
