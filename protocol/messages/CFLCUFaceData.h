#pragma once
// Face-library and intelligent-video requests whose body ends in a data text
// ("count" its length, "data" last), sent apart from the header:
// "CUFaceRecongnitionReg" (2128), "CU_StartFindFace" (2129) and
// "CU_GetIvsfAlarmPic" (2185); the answers of the last two.
#include <cstdint>

#include "protocol/messages/CuDataAnswer.h"
#include "protocol/messages/CuQueryStartAnswer.h"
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

// The query's sequence and total count (CuQueryStartAnswer).
class CFLCUStartFindFaceReponese : public CuQueryStartAnswer<OP_CU_StartFindFace> {};

// The alarm picture as a data block (CuDataAnswer: keys of this system's choice).
class CFLCUGetIvsfAlarmPicResponse : public CuDataAnswer {
public:
    CFLCUGetIvsfAlarmPicResponse() : CuDataAnswer(OP_CU_GetIvsfAlarmPic) {}
};
