#include "protocol/messages/CFLCUMatrixPlaybackControl.h"

CFLCUMatrixPlaybackControlRequest::CFLCUMatrixPlaybackControlRequest() : CuKvRequest(OP_cfl_matrixplaypack, 256, 256) {}

void CFLCUMatrixPlaybackControlRequest::bind(CuFieldSet& fs)
{
    fs.add("speed", speed);
    fs.add("port", port);
    fs.add("devid", devid);
}
