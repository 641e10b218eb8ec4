#pragma once
// "cuDpAlarm" (202): a checkpoint vehicle alarm from the picture server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUDpAlarmRequest : public CuKvRequest<CFLCUDpAlarmRequest> {
public:
    CFLCUDpAlarmRequest();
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
    uint32_t carNumColor = 0;
    uint32_t carColor = 0;
    uint32_t logo = 0;
    uint32_t wayNo = 0;
    uint32_t picGroupStoreID = 0;
    uint32_t isNeedStore = 1;
    uint32_t isStored = 0;
    char img0Path[1024] = {0};
    char img1Path[1024] = {0};
    char img2Path[1024] = {0};
    char img3Path[1024] = {0};
    char img4Path[1024] = {0};
    char img5Path[1024] = {0};
    uint32_t picPort = 0;
    uint32_t picPorty = 0;
    char message[4096] = {0};
    char _szCameraId[64] = {0};
    char _szDeviceName[256] = {0};
    char _szDeviceChnName[256] = {0};
    char _szCarNum[32] = {0};
    uint32_t _nCarType = 0;
    uint32_t _nCarSpeed = 0;
    uint32_t _nCarLen = 0;
    uint32_t _nCardirect = 0;
    uint32_t _nMaxSpeed = 0;
    uint32_t _nMinSpeed = 0;
    uint32_t _nRtPlate0 = 0;
    uint32_t _nRtPlate1 = 0;
    uint32_t _nRtPlate2 = 0;
    uint32_t _nRtPlate3 = 0;
};

class CFLCUDpAlarmResponse : public CuEmptyAnswer {
public:
    CFLCUDpAlarmResponse();
};
