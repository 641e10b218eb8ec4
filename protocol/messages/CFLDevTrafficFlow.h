#pragma once
// "devTrafficFlow" (2153): per-lane traffic flow of one channel, sent by the
// picture server as an XML document: root "DevTrafficFlow" with "channelId",
// "direct", "trafficLaneNum" and one "flowState" element per lane whose
// attributes give the lane's values. At most kMaxLanes lanes are kept.
#include <cstdint>

#include "protocol/CFLMessageRequest.h"

class CuFieldSet;

class CFLDevTrafficFlowRequest : public CFLMessageRequest {
public:
    static constexpr int kMaxLanes = 8;

    struct Lane {
        int64_t DateTime = 0;
        int32_t DetectorID = 0;
        int32_t Volume = 0;
        int32_t FlowRate = 0;
        float AverageSpeed = 0;
        float TimeOccupancy = 0;
        float TimeHeadway = 0;
        float Length = 0;
        float BackOfQueue = 0;
        float TravelTime = 0;
        float Delay = 0;
        int32_t MotoVehicles = 0;
        int32_t SmallVehicles = 0;
        int32_t MediumVehicles = 0;
        int32_t LargeVehicles = 0;
        int32_t LongVehicles = 0;
        int32_t State = 0;
        int32_t Flow = 0;
        int32_t Period = 0;
        int32_t DrivingDir = 0;
        int32_t Direction = 0;
        int32_t PeriodBySeconds = 0;
    };
    static void bindLane(CuFieldSet& fs, Lane& l);

    CFLDevTrafficFlowRequest();

    char channelId[64] = {0};
    char direct[4] = {0};
    int16_t trafficLaneNum = 0;
    // Filled from the first trafficLaneNum "flowState" elements (kMaxLanes at most).
    Lane lanes[kMaxLanes];
    int laneCount = 0;

    // Writes the document (trafficLaneNum and laneCount lanes); -1 when it does not fit the body.
    int encode() override;
    // -1 for a short body, a text that is not XML or another root element.
    int decode(const char* text, int length) override;
};
