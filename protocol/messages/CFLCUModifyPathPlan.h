#pragma once
// "cuModifyPathPlan" (1007): a route plan: message, start point, five pass and five no-pass points.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

using CFLCUModifyPathPlanResponse = CuEmptyResponseOf<OP_cuModifyPathPlan>;

struct PathPoint {
    int8_t logi = 0;
    int8_t lati = 0;
    double longitude = 0;
    double latitude = 0;
};

// Key=value request of 53 pairs: the start point as "st*", then five
// "pass*" and five "nopass*" points, each a set of four pairs in order.
class CFLCUModifyPathPlanRequest : public CFLMessageRequest {
public:
    CFLCUModifyPathPlanRequest();
    int encode() override;
    int decode(const char* text, int length) override;

    char id[64] = {0};
    char phoneNum[16] = {0};
    uint32_t msgTime = 0;
    char msgType[32] = {0};
    char smsContext[256] = {0};
    PathPoint start;
    uint32_t flag = 0;
    char navigationType[16] = {0};
    char address[32] = {0};
    char navigationMode[32] = {0};
    PathPoint passPoints[5];
    PathPoint nopassPoints[5];
};
