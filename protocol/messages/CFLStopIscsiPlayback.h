#pragma once
// "stopIscsiPlayback" (349): ends an iSCSI playback session.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLStopIscsiPlaybackRequest : public CuKvRequest<CFLStopIscsiPlaybackRequest> {
public:
    CFLStopIscsiPlaybackRequest();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};

using CFLStopIscsiPlaybackResponse = CuEmptyResponseOf<OP_stopIscsiPlayback>;
