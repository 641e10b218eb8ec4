#include "protocol/messages/CFLCUMatrixPlaybackControl.h"

CFLCUMatrixPlaybackControlRequest::CFLCUMatrixPlaybackControlRequest() : CuKvRequest(2147, 256, 256) {}

void CFLCUMatrixPlaybackControlRequest::bind(CuFieldSet& fs)
{
    fs.add("speed", speed);
    fs.add("port", port);
    fs.add("devid", devid);
}
