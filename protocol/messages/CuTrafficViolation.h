#pragma once
// The fields of one traffic violation, as the write request sends them and
// the query answer reads them back.
#include <cstdint>

#include "protocol/messages/CuFieldSet.h"

struct CuTrafficViolation {
    char id[128] = {0};
    char DeviceID[64] = {0}; // query answer only
    char channelid[64] = {0};
    char devName[256] = {0};
    char chnlname[256] = {0};
    char carNum[32] = {0};
    char captureDate[128] = {0};
    char optNote[255] = {0};
    char picName[6][256] = {};
    uint32_t channelno = 0;
    uint32_t type = 0;
    uint32_t carNumType = 0;
    uint32_t carNumColor = 0;
    uint32_t carColor = 0;
    uint32_t carType = 0;
    uint32_t logo = 0;
    uint32_t wayNo = 0;
    uint32_t carSpeed = 0;
    uint32_t carLen = 0;
    uint32_t carDirect = 0;
    uint32_t maxSpeed = 0;
    uint32_t minSpeed = 0;
    uint32_t serianum = 0;
    uint32_t url[4] = {0};
    uint32_t dataType = 0;

    // The write request's pairs, in their order (no DeviceID).
    void bindWrite(CuFieldSet& fs);
    // The query answer's leading elements, all required.
    void bindRequired(CuFieldSet& fs);
    // The query answer's later elements, read up to the first one missing.
    void bindTrailing(CuFieldSet& fs);

private:
    void bindNumbers(CuFieldSet& fs);
};
