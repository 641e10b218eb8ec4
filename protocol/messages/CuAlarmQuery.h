#pragma once
// The key=value alarm query shared by the stored-alarm requests: the fields
// from "userId" to "count", in wire order. A class adds its own keys after
// calling bindQuery().
#include <cstdint>

#include "protocol/messages/CuMessage.h"

template <class D>
class CuAlarmQuery : public CuKvRequest<D> {
public:
    explicit CuAlarmQuery(uint32_t operation) : CuKvRequest<D>(operation, 1088, 1024) {}

    uint32_t userId = 0;
    char devid[64] = {0};
    uint32_t channelno = 4294967295;
    uint32_t startTime = 0;
    uint32_t endtime = 4294967295;
    uint32_t alarmLevel = 0;
    uint32_t source = 0;
    uint32_t devtype = 4294967295;
    uint32_t type = 0;
    uint32_t channelAlarmType = 0;
    char planname[512] = {0};
    uint32_t firstNo = 0;
    uint32_t count = 0;

protected:
    void bindQuery(CuFieldSet& fs)
    {
        fs.add("userId", userId);
        fs.add("devid", devid);
        fs.add("channelno", channelno);
        fs.add("startTime", startTime);
        fs.add("endtime", endtime);
        fs.add("alarmLevel", alarmLevel);
        fs.add("source", source);
        fs.add("devtype", devtype);
        fs.add("type", type);
        fs.add("channelAlarmType", channelAlarmType);
        fs.add("planname", planname);
        fs.add("firstNo", firstNo);
        fs.add("count", count);
    }
};
