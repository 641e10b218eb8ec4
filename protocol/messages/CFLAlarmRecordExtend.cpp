#include "protocol/messages/CFLAlarmRecordExtend.h"

CFLAlarmRecordExtendRequest::CFLAlarmRecordExtendRequest() : CuUrlRequest(OP_AlarmRecordExtend, CuShortFails) {}

void CFLAlarmRecordExtendRequest::bind(CuFieldSet& fs)
{
    fs.add("planid", planid);
    fs.add("extendtime", extendtime);
    fs.add("cameraId", cameraId);
    fs.add("alarmCode", alarmCode);
}

CFLAlarmRecordExtendResponse::CFLAlarmRecordExtendResponse() : CuXmlHelperResponse(OP_AlarmRecordExtend) {}

void CFLAlarmRecordExtendResponse::bind(CuFieldSet& fs)
{
    fs.add("planid", planid);
    fs.add("extendtime", extendtime);
    fs.add("cameraId", cameraId);
    fs.add("alarmCode", alarmCode);
}
