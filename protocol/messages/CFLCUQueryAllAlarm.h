#pragma once
// Video-alarm queries of the alarm server: "CU_QueryAllAlarm" (2166) the
// alarms, "CU_QueryAllAlarmCount" (2188) their number. The alarms answer is a
// body of fixed-size records read by the receiver; the count answer is XML
// under "body" with the element "count".
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"

// The filter both queries carry; the count query leaves out the paging and
// type keys.
struct CuVideoAlarmFilter {
    int32_t userId = 0;
    int32_t channelno = 0;
    uint32_t startTime = 0;
    uint32_t endtime = 0;
    int32_t alarmLevel = 0;
    int32_t source = 0;
    int32_t devtype = 0;
    char planname[512] = {0}; // sent only when not empty
    int32_t dealState = 0;
    std::string devId_n;
    std::string alarmType_n;
    std::string channelAlarmType_n;
    std::string handleUser_n;
    std::string dealState_n;
    std::string level_n;
    std::string channelId_n;
    int32_t orderType = 0;

    // "dealState", the "_n" lists and "orderType".
    void bindLists(CuFieldSet& fs);
};

class CFLCUQueryAllAlarmRequest : public CuKvRequest<CFLCUQueryAllAlarmRequest> {
public:
    CFLCUQueryAllAlarmRequest();
    void bind(CuFieldSet& fs);

    CuVideoAlarmFilter filter;
    char devid[64] = {0};
    int32_t type = 0;
    int32_t channelAlarmType = 0;
    int32_t firstNo = 0;
    int32_t structType = 0;
    int32_t count = 0;
};

class CFLCUQueryAllAlarmCountRequest : public CuKvRequest<CFLCUQueryAllAlarmCountRequest> {
public:
    CFLCUQueryAllAlarmCountRequest();
    void bind(CuFieldSet& fs);

    CuVideoAlarmFilter filter;
};

using CFLCUQueryAllAlarmResponse = CuMessageOf<CuSeparateResponse, OP_CU_QueryAllAlarm>;

class CFLCUQueryAllAlarmCountResponse : public CuXmlResponse<CFLCUQueryAllAlarmCountResponse> {
public:
    CFLCUQueryAllAlarmCountResponse();
    void bind(CuFieldSet& fs);

    int32_t count = 0;
};
