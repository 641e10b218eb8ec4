#include "protocol/messages/CFLCUFaceData.h"

CFLCUFaceCongnitionRegRequest::CFLCUFaceCongnitionRegRequest() : CuTailDataRequest(OP_CUFaceRecongnitionReg) {}

void CFLCUFaceCongnitionRegRequest::bind(CuFieldSet& fs)
{
    fs.add("_devId", _devId);
    fs.add("type", type);
    fs.add("count", count);
}

CFLCUStartFindFaceRequest::CFLCUStartFindFaceRequest() : CuTailDataRequest(OP_CU_StartFindFace) {}

void CFLCUStartFindFaceRequest::bind(CuFieldSet& fs)
{
    fs.add("_devId", _devId);
    fs.add("count", count);
    fs.add("faceType", faceType);
}

CFLCUGetIvsfAlarmPicRequest::CFLCUGetIvsfAlarmPicRequest() : CuTailDataRequest(OP_CU_GetIvsfAlarmPic) {}

void CFLCUGetIvsfAlarmPicRequest::bind(CuFieldSet& fs)
{
    fs.add("_devId", _devId);
    fs.add("count", count);
}
