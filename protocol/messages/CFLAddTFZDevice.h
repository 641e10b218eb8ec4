#pragma once
// "funAddTfzDevice" (204): adds a traffic-camera device with per-channel
// lane and speed values; each of the eleven lists is written as 64 pairs of
// its key, and read back entry by entry in the order its key arrives.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLAddTFZDeviceRequset : public CFLMessageRequest {
public:
    static const int kChannels = 64;

    CFLAddTFZDeviceRequset();
    int encode() override;
    int decode(const char* text, int length) override;
    // The single fields.
    void bind(CuFieldSet& fs);

    uint32_t port = 0;
    uint32_t devtype = 0;
    char id[64] = {0};
    char name[256] = {0};
    char username[64] = {0};
    char userpsw[64] = {0};
    char ip[64] = {0};
    char chnlname[kChannels][256] = {};
    char channelno[kChannels][64] = {};
    uint32_t bPause[kChannels] = {};
    char direct[kChannels][32] = {};
    char laneNo[kChannels][32] = {};
    char flag1[kChannels][32] = {};
    char flag2[kChannels][32] = {};
    char bigmax[kChannels][64] = {};
    char bigmin[kChannels][64] = {};
    char smallmax[kChannels][64] = {};
    char smallmin[kChannels][64] = {};
    uint32_t model = 0;
    uint32_t provider = 0;
    uint32_t channelnum = 0;
    uint32_t minSpeed = 0;
    uint32_t maxSpeed = 0;
    uint32_t bigminSpeed = 0;
    uint32_t bigmaxSpeed = 0;
};

class CFLAddTFZDeviceResponse : public CuXmlResponse<CFLAddTFZDeviceResponse> {
public:
    CFLAddTFZDeviceResponse();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};
