#include "protocol/messages/CFLAlarmRecordExtend.h"

CFLAlarmRecordExtendRequest::CFLAlarmRecordExtendRequest() : CuKvRequest(OP_AlarmRecordExtend, 2112, 2112) {}

void CFLAlarmRecordExtendRequest::bind(CuFieldSet& fs)
{
    fs.add("planid", planid);
    fs.add("extendtime", extendtime);
    fs.add("cameraId", cameraId);
    fs.add("alarmCode", alarmCode);
}

CFLAlarmRecordExtendResponse::CFLAlarmRecordExtendResponse() : CuXmlResponse(OP_AlarmRecordExtend) {}

void CFLAlarmRecordExtendResponse::bind(CuFieldSet& fs)
{
    fs.add("planid", planid);
    fs.add("extendtime", extendtime);
    fs.add("cameraId", cameraId);
    fs.add("alarmCode", alarmCode);
}
