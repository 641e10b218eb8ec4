#pragma once
// "cuQueryAlarmCount" (171): the number of stored alarms matching a filter; the request body ends with a separator, the answer is read with the XML cursor.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryAlarmCountRequest : public CuKvRequest<CFLCUQueryAlarmCountRequest> {
public:
    CFLCUQueryAlarmCountRequest();
    void bind(CuFieldSet& fs);

    uint32_t userId = 0;
    char devid[64] = {0};
    uint32_t channelno = 0;
    uint32_t startTime = 0;
    uint32_t endtime = 0;
    uint32_t alarmLevel = 0;
    uint32_t source = 0;
    uint32_t devtype = 0;
    uint32_t alarmtype = 0;
    uint32_t type = 0;
    char planname[512] = {0};
};

// The count answer: root "result" with the attribute "count" and one "plan"
// element (attribute "name") per plan name; written and read with the XML cursor.
class CFLCUQueryAlarmCountResponse : public CFLMessageResponse {
public:
    CFLCUQueryAlarmCountResponse();
    int encode() override;
    int decode(const char* text, int length) override;

    void addPlanName(const std::string& name) { planNames.push_back(name); }

    int32_t count = -1;
    std::vector<std::string> planNames;
};
