#include "protocol/messages/CFLCUDoFindFace.h"

CFLCUDoFindFaceRequest::CFLCUDoFindFaceRequest() : CuKvRequest(OP_CU_DoFindFace, 256, 256) {}

void CFLCUDoFindFaceRequest::bind(CuFieldSet& fs)
{
    fs.add("_devId", _devId);
    fs.add("_querySequence", _querySequence);
    fs.add("_beginNum", _beginNum);
    fs.add("_needCount", _needCount);
}
