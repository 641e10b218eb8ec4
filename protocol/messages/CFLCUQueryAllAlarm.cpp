#include "protocol/messages/CFLCUQueryAllAlarm.h"

namespace {

// Pair width: the id lists may be long.
const uint16_t kPairWidth = 2048;

} // namespace

CFLCUQueryAllAlarmRequest::CFLCUQueryAllAlarmRequest() : CuKvRequest(OP_CU_QueryAllAlarm, kPairWidth, kPairWidth) {}

void CFLCUQueryAllAlarmRequest::bind(CuFieldSet& fs)
{
    CuVideoAlarmFilter& f = filter;
    fs.add("userId", f.userId);
    fs.add("devid", devid);
    fs.add("channelno", f.channelno);
    fs.add("startTime", f.startTime);
    fs.add("endtime", f.endtime);
    fs.add("alarmLevel", f.alarmLevel);
    fs.add("source", f.source);
    fs.add("devtype", f.devtype);
    fs.add("type", type);
    fs.add("channelAlarmType", channelAlarmType);
    fs.add("planname", f.planname, CuOmitEmpty);
    fs.add("firstNo", firstNo);
    fs.add("dealState", f.dealState);
    fs.add("devId_n", f.devId_n);
    fs.add("alarmType_n", f.alarmType_n);
    fs.add("channelAlarmType_n", f.channelAlarmType_n);
    fs.add("handleUser_n", f.handleUser_n);
    fs.add("dealState_n", f.dealState_n);
    fs.add("level_n", f.level_n);
    fs.add("channelId_n", f.channelId_n);
    fs.add("orderType", f.orderType);
    fs.add("structType", structType);
    fs.add("count", count);
}

CFLCUQueryAllAlarmCountRequest::CFLCUQueryAllAlarmCountRequest()
    : CuKvRequest(OP_CU_QueryAllAlarmCount, kPairWidth, kPairWidth)
{
}

void CFLCUQueryAllAlarmCountRequest::bind(CuFieldSet& fs)
{
    CuVideoAlarmFilter& f = filter;
    fs.add("userId", f.userId);
    fs.add("channelno", f.channelno);
    fs.add("startTime", f.startTime);
    fs.add("endtime", f.endtime);
    fs.add("alarmLevel", f.alarmLevel);
    fs.add("source", f.source);
    fs.add("devtype", f.devtype);
    fs.add("planname", f.planname, CuOmitEmpty);
    fs.add("dealState", f.dealState);
    fs.add("devId_n", f.devId_n);
    fs.add("alarmType_n", f.alarmType_n);
    fs.add("channelAlarmType_n", f.channelAlarmType_n);
    fs.add("handleUser_n", f.handleUser_n);
    fs.add("dealState_n", f.dealState_n);
    fs.add("level_n", f.level_n);
    fs.add("channelId_n", f.channelId_n);
    fs.add("orderType", f.orderType);
}
