#include "protocol/messages/CFLStopIscsiPlayback.h"

CFLStopIscsiPlaybackRequest::CFLStopIscsiPlaybackRequest() : CuKvRequest(OP_stopIscsiPlayback, 128, 128) {}

void CFLStopIscsiPlaybackRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
}
