#pragma once
// The key=value alarm query shared by the stored-alarm requests: the fields
// from "userId" to "count", in wire order. A class adds its own keys after
// calling bindQuery().
#include <cstdint>

#include "protocol/messages/CuMessage.h"

// The where, when and what of a stored-alarm filter, "channelno" to
// "devtype", of any class holding them.
template <class Q>
void cuBindAlarmSpan(CuFieldSet& fs, Q& q)
{
    fs.add("channelno", q.channelno);
    fs.add("startTime", q.startTime);
    fs.add("endtime", q.endtime);
    fs.add("alarmLevel", q.alarmLevel);
    fs.add("source", q.source);
    fs.add("devtype", q.devtype);
}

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
        cuBindAlarmSpan(fs, *this);
        fs.add("type", type);
        fs.add("channelAlarmType", channelAlarmType);
        fs.add("planname", planname);
        fs.add("firstNo", firstNo);
        fs.add("count", count);
    }
};
