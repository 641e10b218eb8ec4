#pragma once
// "cuWantedAlarm" (203): a vehicle of a watch list passed a checkpoint camera.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUWantedAlarmRequest : public CuKvRequest<CFLCUWantedAlarmRequest> {
public:
    CFLCUWantedAlarmRequest();
    void bind(CuFieldSet& fs);
    // The picture paths keep at most 255 bytes of what arrives.
    int decode(const char* text, int length) override;

    uint32_t type = 0;
    uint8_t status = 0;
    uint32_t channelno = 0;
    uint32_t alarmLevel = 0;
    uint32_t alarmTime = 0;
    uint32_t devtype = 0;
    char id[64] = {0};
    char ptsIp[64] = {0};
    char ptsIpy[64] = {0};
    char surveyId[64] = {0};
    char optOrg[256] = {0};
    char captureOrg[128] = {0};
    char opteUser[128] = {0};
    uint32_t optAlart = 0;
    uint32_t optLevel = 0;
    uint32_t optState = 0;
    uint32_t carType = 0;
    char carTypeName[128] = {0};
    char carNum[128] = {0};
    uint32_t carNumColor = 0;
    char carLicenName[128] = {0};
    uint32_t carNumType = 0;
    char carnoTypeName[128] = {0};
    uint32_t carColor = 0;
    char carPower[128] = {0};
    uint32_t carLen = 0;
    char frameNo[128] = {0};
    uint32_t bckColor = 0;
    uint32_t optType = 0;
    uint64_t beginDate = 0;
    uint64_t endDate = 0;
    char identify[128] = {0};
    char ownName[128] = {0};
    char ownAddr[128] = {0};
    char ownPhone[128] = {0};
    char optNote[128] = {0};
    char orderlyPhone[32] = {0};
    char linkMan[16] = {0};
    char linkmanPhone[32] = {0};
    char oriUrl[1024] = {0};
    uint32_t picGroupStoreID = 0;
    uint32_t isNeedStore = 1;
    uint32_t isStored = 0;
    uint32_t logo = 0;
    char img0Path[1024] = {0};
    char img1Path[1024] = {0};
    char img2Path[1024] = {0};
    char img3Path[1024] = {0};
    char img4Path[1024] = {0};
    char img5Path[1024] = {0};
    uint32_t picPort = 0;
    uint32_t picPorty = 0;
    char message[4096] = {0};
};

class CFLCUWantedAlarmResponse : public CuEmptyAnswer {
public:
    CFLCUWantedAlarmResponse();
};
