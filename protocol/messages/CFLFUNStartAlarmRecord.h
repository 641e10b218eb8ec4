#pragma once
// "StartAlarmRecord" (172): starts the recordings linked to an alarm; a
// large request whose "Params" hold "RecList" (one "RecInfo" per record)
// and the alarm's "Msg".
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/CFLLargeMessageRequest.h"
#include "protocol/messages/CuMessage.h"

struct AlarmRecInfo {
    int32_t PlanId = 0;
    int32_t PreRecord = 0;
    int32_t RecTime = 0;
    char Device[64] = {0};
    int32_t Channel = 0;
    int32_t Stream = 0;
    uint32_t StreamId = 0;
};

class CFLFUNStartAlarmRecordRequest : public CFLLargeMessageRequest {
public:
    CFLFUNStartAlarmRecordRequest();

    std::vector<AlarmRecInfo> records;
    char Detail[256] = {0};
    std::string DeviceID;
    uint32_t Channel = 0;
    uint32_t Type = 0;
    uint32_t Status = 0;
    int64_t Time = 0;
    uint32_t DeviceType = 0;
    uint32_t AlarmLevel = 0;
    std::string Message;
    char extend[128] = {0};

protected:
    int writeParams(XmlCursor& c) override;
    // Appends the records; a list without "RecInfo" fails.
    int readParams(XmlCursor& c) override;
};

using CFLFUNStartAlarmRecordResponse = CuEmptyResponseOf<OP_StartAlarmRecord>;
