#include "protocol/messages/CFLStopIscsiPlayback.h"

CFLStopIscsiPlaybackRequest::CFLStopIscsiPlaybackRequest() : CuKvRequest(349, 128, 128) {}

void CFLStopIscsiPlaybackRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
}

CFLStopIscsiPlaybackResponse::CFLStopIscsiPlaybackResponse() : CuEmptyAnswer(349, true) {}
