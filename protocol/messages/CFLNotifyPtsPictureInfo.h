#pragma once
// "funNotifyPtsPictureInfo" (252): a PTS server reports one captured vehicle
// picture group: the channel, the plate, the vehicle and the stored pictures.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLNotifyPtsPictureInfoRequest : public CuKvRequest<CFLNotifyPtsPictureInfoRequest> {
public:
    CFLNotifyPtsPictureInfoRequest();
    void bind(CuFieldSet& fs);

    char devid[50] = {0};
    uint32_t devChnId = 0;
    char chnId[50] = {0};
    char devName[256] = {0};
    char devChnName[256] = {0};
    char carNum[32] = {0};
    uint32_t carNumType = 0;
    uint32_t carNumColor = 0;
    uint32_t carSpeed = 0;
    uint32_t carType = 0;
    uint32_t carColor = 0;
    uint32_t carLen = 0;
    uint32_t carDirect = 0;
    uint32_t wayId = 0;
    uint64_t captureTime = 0;
    uint32_t picGroupStoreID = 0;
    uint32_t isNeedStore = 1;
    uint32_t isStored = 0;
    char captureOrg[256] = {0};
    char optOrg[256] = {0};
    char opteUser[50] = {0};
    char optNote[255] = {0};
    char img0Path[256] = {0};
    char img1Path[256] = {0};
    char img2Path[256] = {0};
    char img3Path[256] = {0};
    char img4Path[256] = {0};
    char img5Path[256] = {0};
    char imgPlatePath[256] = {0};
    uint32_t carLog = 0;
    uint32_t iLeft = 0;
    uint32_t iTop = 0;
    uint32_t iRight = 0;
    uint32_t iBottom = 0;
};

class CFLNotifyPtsPictureInfoResponse : public CuXmlResponse<CFLNotifyPtsPictureInfoResponse> {
public:
    CFLNotifyPtsPictureInfoResponse();
    void bind(CuFieldSet& fs);

    uint32_t result = 0;
};
