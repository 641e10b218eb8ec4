#include "protocol/messages/CFLCUGetPtzCfg.h"

CFLCUGetPtzCfgRequset::CFLCUGetPtzCfgRequset() : CuKvRequest(OP_cuGetPtzCfg, 256, 256) {}

void CFLCUGetPtzCfgRequset::bind(CuFieldSet& fs)
{
    fs.add("devCode", devCode);
    fs.add("channelNo", channelNo);
}
