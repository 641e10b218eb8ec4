#pragma once
// Face-library and intelligent-video requests whose body ends in a data text
// ("count" its length, "data" last), sent apart from the header:
// "CUFaceRecongnitionReg" (2128), "CU_StartFindFace" (2129) and
// "CU_GetIvsfAlarmPic" (2185).
#include <cstdint>

#include "protocol/messages/CuTailDataRequest.h"

class CFLCUFaceCongnitionRegRequest : public CuTailDataRequest<CFLCUFaceCongnitionRegRequest, 4> {
public:
    CFLCUFaceCongnitionRegRequest();
    void bind(CuFieldSet& fs);

    char _devId[64] = {0};
    uint32_t type = 0;
};

class CFLCUStartFindFaceRequest : public CuTailDataRequest<CFLCUStartFindFaceRequest, 4> {
public:
    CFLCUStartFindFaceRequest();
    void bind(CuFieldSet& fs);

    char _devId[64] = {0};
    uint32_t faceType = 0;
};

class CFLCUGetIvsfAlarmPicRequest : public CuTailDataRequest<CFLCUGetIvsfAlarmPicRequest, 3> {
public:
    CFLCUGetIvsfAlarmPicRequest();
    void bind(CuFieldSet& fs);

    char _devId[64] = {0};
};
