#pragma once
#include <string>

#include "protocol/CFLMessageResponse.h"
#include "protocol/messages/CFLAlarmKvRequest.h"
#include "protocol/messages/CFLPairedXmlBody.h"

// "QueryAlarm" 314.
class CFLQueryAlarmRequest : public CFLAlarmKvRequest<CFLQueryAlarmRequest> {
public:
    CFLQueryAlarmRequest() : CFLAlarmKvRequest(OP_QueryAlarm) {}
    void bind(CuFieldSet& fs)
    {
        fs.add("Action", Action);
        fs.add("DeviceID", DeviceID);
        fs.add("Channel", Channel);
        fs.add("Type", Type);
        fs.add("StartTime", StartTime);
        fs.add("EndTime", EndTime);
        fs.add("MaxCount", MaxCount);
    }

    uint32_t Action = 0;
    std::string DeviceID;
    uint32_t Channel = 0;
    uint32_t Type = 0;
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    uint32_t MaxCount = 100;
};

// Body "Count=<n>&size=<n>&xml=" followed by an XML text of the caller.
class CFLQueryAlarmResponse : public CFLMessageResponse, public CFLPairedXmlBody {
public:
    CFLQueryAlarmResponse() { setOperation(OP_QueryAlarm); }
    uint32_t Count = 0;

    int encode() override { return encodeResponse(); }
    int decode(const char* text, int length) override { return decodeChecked(text, length, CFL_CHECK_SHORT, -2); }

protected:
    void bindPairs(CuFieldSet& fs) override { fs.add("Count", Count); }
};
