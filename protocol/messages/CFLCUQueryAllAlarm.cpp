#include "protocol/messages/CFLCUQueryAllAlarm.h"

#include "protocol/messages/CuAlarmQuery.h"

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
    cuBindAlarmSpan(fs, f);
    fs.add("type", type);
    fs.add("channelAlarmType", channelAlarmType);
    fs.add("planname", f.planname, CuOmitEmpty);
    fs.add("firstNo", firstNo);
    f.bindLists(fs);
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
    cuBindAlarmSpan(fs, f);
    fs.add("planname", f.planname, CuOmitEmpty);
    f.bindLists(fs);
}

void CuVideoAlarmFilter::bindLists(CuFieldSet& fs)
{
    fs.add("dealState", dealState);
    fs.add("devId_n", devId_n);
    fs.add("alarmType_n", alarmType_n);
    fs.add("channelAlarmType_n", channelAlarmType_n);
    fs.add("handleUser_n", handleUser_n);
    fs.add("dealState_n", dealState_n);
    fs.add("level_n", level_n);
    fs.add("channelId_n", channelId_n);
    fs.add("orderType", orderType);
}

CFLCUQueryAllAlarmCountResponse::CFLCUQueryAllAlarmCountResponse() : CuXmlResponse(OP_CU_QueryAllAlarmCount) {}

void CFLCUQueryAllAlarmCountResponse::bind(CuFieldSet& fs)
{
    fs.add("count", count);
}
