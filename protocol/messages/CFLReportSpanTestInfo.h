#pragma once
// "reportSpanTestInfo" (2213): one average-speed section measurement sent by
// the picture server: the start and end capture, the area, the car and up to
// six picture addresses, as key=value pairs.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLReportSpanTestInfoRequest : public CuKvRequest<CFLReportSpanTestInfoRequest> {
public:
    CFLReportSpanTestInfoRequest();
    void bind(CuFieldSet& fs);

    // One end of the section.
    struct End {
        char devId[64] = {0};
        int32_t chnNum = 0;
        char chnId[64] = {0};
        char devName[256] = {0};
        char devChnName[256] = {0};
        int64_t capTime = 0;
        int32_t carSpeed = 0;
        char posId[50] = {0};
        char posName[256] = {0};
    };

    char areaId[50] = {0};
    char areaName[256] = {0};
    End start;
    End end;
    int32_t areaRange = 0;
    int32_t minSpeed = 0;
    int32_t maxSpeed = 0;
    char carNum[32] = {0};
    int32_t carNumType = 0;
    int32_t carNumColor = 0;
    int32_t carColor = 0;
    int32_t carType = 0;
    int32_t carLogo = 0;
    int32_t carAvgSpeed = 0;
    int32_t isIllegalSpeed = 0;
    int32_t picNum = 0;
    char picURL[6][256] = {};
    int32_t rtPlate[4] = {0};
    char carPlatePicURL[256] = {0};
};
