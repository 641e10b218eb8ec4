#include "protocol/messages/CFLStopPlayback.h"

CFLStopPlaybackRequest::CFLStopPlaybackRequest() : CuKvRequest(71, 128, 128) {}

void CFLStopPlaybackRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
}

CFLStopPlaybackResponse::CFLStopPlaybackResponse() : CuEmptyAnswer(71, true) {}
