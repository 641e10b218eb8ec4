#include "protocol/messages/CFLStopPlayback.h"

CFLStopPlaybackRequest::CFLStopPlaybackRequest() : CuKvRequest(OP_stopPlayback, 128, 128) {}

void CFLStopPlaybackRequest::bind(CuFieldSet& fs)
{
    fs.add("session", session);
}
